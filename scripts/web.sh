#!/usr/bin/env bash
# Builds the browser edition into build-web/site/: installs what the web build needs when it is
# missing (scripts/setup.sh web), configures with emcmake, builds.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh web
# Debian's emscripten finds its own node modules (acorn and friends) only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release >/dev/null 2> >(grep -v "^configure:" >&2)
cmake --build build-web --parallel 8
echo "The site is in build-web/site/"
