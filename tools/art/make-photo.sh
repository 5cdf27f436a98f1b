#!/bin/sh
# Renders the main window's photograph from tools/art/photo.pov:
#   res/photo.jpg     640 x 480
#   res/photo@2x.jpg 1280 x 960 (the same scene at twice the resolution)
# Needs the Debian packages povray and imagemagick. Takes a while: both
# renders together need about twenty minutes on 16 cores, most of it for the
# double size.
#
#   tools/art/make-photo.sh          both sizes
#   tools/art/make-photo.sh --quick  a fast draft of the small one, in /tmp
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

for tool in povray convert; do
    command -v "$tool" >/dev/null 2>&1 || {
        echo "make-photo.sh: $tool is missing (apt-get install povray imagemagick)" >&2
        exit 1
    }
done

# POV-Ray may only write below /tmp and the current directory.
work=$(mktemp -d /tmp/kuflomat-photo.XXXXXX)
trap 'rm -rf "$work"' EXIT INT TERM

threads=$(nproc 2>/dev/null || echo 4)

# render WIDTH HEIGHT PNG [extra povray options]
render() {
    w=$1 h=$2 out=$3
    shift 3
    echo "rendering ${w}x${h} ..."
    # Focal blur does its own supersampling, so antialiasing stays off.
    if ! (cd "$here" && povray +Iphoto.pov +O"$out" +FN +W"$w" +H"$h" -A -D \
            +WT"$threads" "$@") >"$work/povray.log" 2>&1; then
        cat "$work/povray.log" >&2
        exit 1
    fi
}

# finish PNG JPEG: a soft vignette and a little contrast, as a lens and a
# lab would give it, then a plain baseline JPEG.
finish() {
    size=$(identify -format '%wx%h' "$1")
    convert "$1" \
        \( -size "$size" radial-gradient:white-black -evaluate pow 0.6 +level 62%,100% \) \
        -compose multiply -composite \
        -sigmoidal-contrast 2.2x45% -modulate 100,104,100 \
        -strip -interlace none -sampling-factor 2x2 -quality 90 "$2"
}

if [ "${1:-}" = "--quick" ]; then
    render 640 480 "$work/draft.png" Declare=Quick=1
    finish "$work/draft.png" /tmp/kuflomat-photo-draft.jpg
    echo "wrote /tmp/kuflomat-photo-draft.jpg"
    exit 0
fi

mkdir -p "$root/res"
render 640 480 "$work/photo.png"
finish "$work/photo.png" "$root/res/photo.jpg"
render 1280 960 "$work/photo@2x.png"
finish "$work/photo@2x.png" "$root/res/photo@2x.jpg"
echo "wrote res/photo.jpg and res/photo@2x.jpg"
