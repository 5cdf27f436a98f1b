#!/bin/sh
# Renders the three drawings of the player's shop, one for each stage of
# its expansion, from tools/art/shops/sklep{1,2,3}.svg:
#   res/sklepN.jpg     371 x 275
#   res/sklepN@2x.jpg  742 x 550
# Needs the Debian packages librsvg2-bin, imagemagick, fonts-liberation2 and
# fonts-paratype (the signs are set in Liberation Sans and PT Sans Narrow).
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

for tool in rsvg-convert convert; do
    command -v "$tool" >/dev/null 2>&1 || {
        echo "make-shops.sh: $tool is missing (apt-get install librsvg2-bin imagemagick)" >&2
        exit 1
    }
done
for font in "Liberation Sans" "PT Sans Narrow"; do
    fc-list | grep -q "$font" || {
        echo "make-shops.sh: the font $font is missing (apt-get install fonts-liberation2 fonts-paratype)" >&2
        exit 1
    }
done

work=$(mktemp -d /tmp/kuflomat-shops.XXXXXX)
trap 'rm -rf "$work"' EXIT INT TERM
mkdir -p "$root/res"

# jpeg SVG WIDTH HEIGHT JPEG. Full-resolution colour (4:4:4) keeps the red
# lettering free of fringes.
jpeg() {
    rsvg-convert -w "$2" -h "$3" -f png "$1" -o "$work/shop.png"
    convert "$work/shop.png" -background white -alpha remove -alpha off \
        -strip -interlace none -sampling-factor 1x1 -quality 92 "$4"
}

for n in 1 2 3; do
    jpeg "$here/shops/sklep$n.svg" 371 275 "$root/res/sklep$n.jpg"
    jpeg "$here/shops/sklep$n.svg" 742 550 "$root/res/sklep$n@2x.jpg"
done
echo "wrote res/sklep{1,2,3}.jpg and res/sklep{1,2,3}@2x.jpg"
