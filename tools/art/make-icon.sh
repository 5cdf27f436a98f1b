#!/bin/sh
# Renders the program icon res/icons/kuflomat.svg into the hicolor theme
# layout the desktop files expect:
#   res/icons/hicolor/<N>x<N>/apps/example.kuflomat.Kuflomat.png  (16 ... 256)
#   res/icons/hicolor/scalable/apps/example.kuflomat.Kuflomat.svg (a copy)
# and the page's installable icons, res/icons/web/kuflomat-<N>.png (192, 512) and
# res/icons/web/kuflomat-maskable-512.png: the mug within the middle 70 %, on the page's blue to
# the edges, as a launcher may cut any shape out of it.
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
mkdir -p "$icons/web"
for n in 192 512; do
    rsvg-convert -w "$n" -h "$n" -f png "$icons/kuflomat.svg" -o "$icons/web/kuflomat-$n.png"
done
rsvg-convert -w 358 -h 358 --page-width 512 --page-height 512 --left 77 --top 77 --background-color '#3a6ea5' \
    -f png "$icons/kuflomat.svg" -o "$icons/web/kuflomat-maskable-512.png"
echo "wrote res/icons/hicolor/*/apps/$name.{png,svg} and res/icons/web/*.png"
