#!/bin/sh
# Renders the three message box icons tools/art/boxes/<name>.svg into
#   res/boxes/<name>.png     (32 x 32)
#   res/boxes/<name>@2x.png  (64 x 64, for screens of twice the pixel density)
# Needs the Debian package librsvg2-bin (rsvg-convert).
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

command -v rsvg-convert >/dev/null 2>&1 || {
    echo "make-boxes.sh: rsvg-convert is missing (apt-get install librsvg2-bin)" >&2
    exit 1
}

mkdir -p "$root/res/boxes"
for name in information warning stop; do
    rsvg-convert -w 32 -h 32 -f png "$here/boxes/$name.svg" -o "$root/res/boxes/$name.png"
    rsvg-convert -w 64 -h 64 -f png "$here/boxes/$name.svg" -o "$root/res/boxes/$name@2x.png"
done
echo "wrote res/boxes/{information,warning,stop}{,@2x}.png"
