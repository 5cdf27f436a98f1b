#!/usr/bin/env bash
# Instructions of one game message box against a plain Qt box with the same text, by callgrind:
# the game's box from its timer's firing until it is drawn, then closed and deleted; the plain box
# (no icon) shown in a loop of its own until it is drawn, closed and deleted. The first box of each
# kind is left out (it pays for what every first window pays).
#   bench/callgrind_boxes.sh OUT_PREFIX BENCH_MESSAGE_BOX [BOXES]
# Run it under xvfb-run -a. Prints "game box: I instructions", "plain box: I instructions" (per box).
set -euo pipefail
out=$1 bench=$2 boxes=${3:-20}
export QT_QPA_PLATFORM=xcb  # real X windows, as the game's boxes are

rm -f "$out".*
valgrind --tool=callgrind --callgrind-out-file="$out.%p" "$bench" --count "$boxes" >/dev/null 2>&1
profile=$(ls "$out".* | head -1)
per_box() {
  callgrind_annotate --inclusive=yes --threshold=100 "$profile" 2>/dev/null |
    awk -v f="$1" -v n="$boxes" 'index($0, f) && !done { gsub(",", "", $1); printf "%.0f", $1 / n; done = 1 }'
}
echo "game box: $(per_box 'countedGameBox()') instructions"
echo "plain box: $(per_box 'countedPlainBox()') instructions"
