#!/usr/bin/env bash
# Makes the software centre's screenshot of the main window, res/screenshots/main-window.png: starts
# the game on a private X server (xvfb-run -a) and grabs its window as it looks at the start.
#   tools/make-screenshot.sh [PROGRAM]    PROGRAM: the game to start, build/kuflomat by default
# Needs: apt-get install xvfb xauth xdotool imagemagick fonts-liberation2 fonts-paratype
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$repo/build/kuflomat}")
out=$repo/res/screenshots/main-window.png

if [ "${KUFLOMAT_SCREENSHOT_INNER:-}" != yes ]; then
  mkdir -p "$(dirname "$out")"
  KUFLOMAT_SCREENSHOT_INNER=yes exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$program"
fi

# On the private X server: the Polish locale the game is written for, no session bus.
LC_ALL=pl_PL.UTF-8 QT_QPA_PLATFORM=xcb "$program" &
game=$!
trap 'kill "$game" 2>/dev/null || true' EXIT
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Kuflomat$' | head -1)
sleep 1.5  # painted, and before the first day tick (4 s) changes anything
import -window "$window" "png:$out.new"
mv "$out.new" "$out"
identify "$out"
