#!/usr/bin/env bash
# The instruction counts of make bench, by callgrind, against their targets: start-up, a quiet
# spell's wakes, one message box, and a minute with its boxes, each beside its yardstick.
#   bench/callgrind_report.sh GAME BUILD_BENCH
# GAME is the game (build/kuflomat), BUILD_BENCH the bench's build (build-bench). Run it with a
# session bus (scripts/bench.sh starts one); it starts its own X servers (xvfb-run -a).
set -euo pipefail
game=$1 bench=$2
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
screen=(-s "-screen 0 1280x1024x24")
count() { sed -n "s/^$1: \([0-9]*\) instructions$/\1/p"; }
ratio() { awk -v g="$1" -v b="$2" 'BEGIN { printf "%.3f", g / b }'; }
mega() { awk -v n="$1" 'BEGIN { printf "%.2f M", n / 1e6 }'; }
kilo() { awk -v n="$1" 'BEGIN { printf "%.0f K", n / 1e3 }'; }
row() { printf '%-44s %12s %12s %8s   %s\n' "$@"; }

startup() { xvfb-run -a "${screen[@]}" "$here/callgrind_startup.sh" "$scratch/start-$1" "$2" | awk '{ print $2 }'; }
start_bare=$(startup bare "$bench/bare_window")
start_game=$(startup game "$game")

# The periods between the second and the fourth day tick: the first holds the end of the start-up,
# the fifth day tick comes with the first life event.
quiet() {
  xvfb-run -a "${screen[@]}" "$here/callgrind_wakes.sh" "$scratch/wakes-$1" "$2" 3 "$3" |
    sed -n 's/^period [23]: \([0-9]*\) instructions$/\1/p' | sort -n | head -1
}
quiet_bare=$(quiet bare '*dayTick*' "$bench/callgrind_bare_timers")
quiet_game=$(quiet game '*Game::Timer1Timer*' "$game")

boxes=$(xvfb-run -a "${screen[@]}" "$here/callgrind_boxes.sh" "$scratch/boxes" "$bench/bench_message_box" 20)
box_game=$(echo "$boxes" | count "game box")
box_plain=$(echo "$boxes" | count "plain box")

# A whole minute at normal speed, measured: 15 day-tick periods with the boxes of their life events
# (left open), against the bare window with the same timers showing a plain QMessageBox at each of
# its life events, both with the calendar clock held at one second, so that both show the same
# event's text every run. Then the same without the period of each one's first box.
minute() { xvfb-run -a "${screen[@]}" "$here/callgrind_minute.sh" "$scratch/minute-$1" "$2" "$3" "$4"; }
minute bare '*dayTick*' 'showLifeEventBox(' "$bench/callgrind_bare_timers" >"$scratch/bare-minute.txt"
minute game '*Game::Timer1Timer*' 'toolkit::showMessageBox(' "$game" >"$scratch/game-minute.txt"
minute_bare=$(count minute <"$scratch/bare-minute.txt")
minute_game=$(count minute <"$scratch/game-minute.txt")
boxes_bare=$(sed -n 's/^boxes: //p' "$scratch/bare-minute.txt")
boxes_game=$(sed -n 's/^boxes: //p' "$scratch/game-minute.txt")
later_bare=$((minute_bare - $(count "first box" <"$scratch/bare-minute.txt")))
later_game=$((minute_game - $(count "first box" <"$scratch/game-minute.txt")))

row "instructions, by callgrind" "yardstick" "kuflomat" "ratio" "target"
row "start-up, exec to the map request" "$(mega "$start_bare")" "$(mega "$start_game")" "$(ratio "$start_game" "$start_bare")" "<= 1.10 x the bare window"
row "a quiet day-tick period (4 s, fewest of two)" "$(kilo "$quiet_bare")" "$(kilo "$quiet_game")" "$(ratio "$quiet_game" "$quiet_bare")" "<= 1.05 x the bare window with the game's timers"
row "one message box, from its timer to drawn" "$(kilo "$box_plain")" "$(kilo "$box_game")" "$(ratio "$box_game" "$box_plain")" "<= 1.5 x a plain Qt box, same text"
row "a minute, 15 periods (boxes: $boxes_game, bare $boxes_bare)" "$(mega "$minute_bare")" "$(mega "$minute_game")" "$(ratio "$minute_game" "$minute_bare")" "<= 1.5 x the bare window, same timers and boxes"
row "the same, the first box's period left out" "$(mega "$later_bare")" "$(mega "$later_game")" "$(ratio "$later_game" "$later_bare")" "<= 1.5 x"
echo "  (the minute: both programs' calendar clock held at second ${MINUTE_CLOCK:-1798416013}, so both show the same boxes every run)"
