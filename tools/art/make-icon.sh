#!/bin/sh
# Renders the program icon res/icons/kuflomat.svg into the hicolor theme
# layout the desktop files expect:
#   res/icons/hicolor/<N>x<N>/apps/example.kuflomat.Kuflomat.png  (16 ... 256)
#   res/icons/hicolor/scalable/apps/example.kuflomat.Kuflomat.svg (a copy)
# Needs the Debian package librsvg2-bin (rsvg-convert).
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
icons="$root/res/icons"
name=example.kuflomat.Kuflomat

command -v rsvg-convert >/dev/null 2>&1 || {
    echo "make-icon.sh: rsvg-convert is missing (apt-get install librsvg2-bin)" >&2
    exit 1
}

for n in 16 24 32 48 64 128 256; do
    dir="$icons/hicolor/${n}x${n}/apps"
    mkdir -p "$dir"
    rsvg-convert -w "$n" -h "$n" -f png "$icons/kuflomat.svg" -o "$dir/$name.png"
done

mkdir -p "$icons/hicolor/scalable/apps"
cp "$icons/kuflomat.svg" "$icons/hicolor/scalable/apps/$name.svg"
echo "wrote res/icons/hicolor/*/apps/$name.{png,svg}"
