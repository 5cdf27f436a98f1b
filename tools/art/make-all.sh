#!/bin/sh
# Re-makes all of the game's artwork in res/. See README.md beside this file.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
"$here/make-icon.sh"
"$here/make-boxes.sh"
"$here/make-shops.sh"
"$here/make-photo.sh"
