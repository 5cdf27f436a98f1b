#!/usr/bin/env bash
# The figures at the limit of open boxes, each against its target. The stress and window tests
# check what happens there; these measure how long it takes and what it holds:
#   the real game under openbox, its limit filled by letters typed into a price field, each as
#     soon as the box before has opened (tests/stress/end_at_the_limit_test.sh with
#     KUFLOMAT_TYPE_AT_ONCE, so that openbox frames boxes long after newer ones cover them, as on a
#     busy machine): the end by the close box and by Ctrl+Q, from the
#     request reaching the game to its exit, and the resident memory once every box is framed;
#     as the machine is, and again beside LIMIT_LOAD busy loops (a busy machine);
#   the toolkit alone (tests/stress/box_limit_test, offscreen): the end at the limit;
#   999 boxes of a 100 000-letter text (tests/stress/box_memory_test, Xvfb): resident memory;
#   a screen reader's presses through AT-SPI (tests/desktop/screen_reader_actions.sh): the slowest
#     answer.
#   bench/at_the_limit.sh BUILD_DIR        (LIMIT_RUNS fillings in each condition, 1 unless set)
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${LIMIT_RUNS:-1}
load=${LIMIT_LOAD:-$(nproc)}
stress=$build/tests/stress
out=$(mktemp -d)
busy=()
stop_load() { for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null; done; busy=(); }
trap 'stop_load; rm -rf "$out"' EXIT

field() { sed -n "s/.*$1=\([-0-9.]*\).*/\1/p"; }
# The median, and the range when there is more than one figure.
summary() {
  sort -g | awk '{ v[NR] = $1 } END {
    if (NR == 0) { print "n/a"; exit }
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    if (NR == 1) printf "%s", m; else printf "%s (%s to %s)", m, v[1], v[NR] }'
}
row() { printf '%-70s %-22s %s\n' "$@"; }

fill() {  # fill CONDITION: every ending, LIMIT_RUNS times
  for ((i = 0; i < runs; i++)); do
    KUFLOMAT_TYPE_AT_ONCE=1 timeout 1800 xvfb-run -a -s "-screen 0 1280x1024x24" tests/stress/end_at_the_limit_test.sh \
      "$stress/game_at_the_limit" >>"$out/$1.log" 2>&1 || echo "  (a run failed: see its log below)"
  done
}

if [ -x "$stress/game_at_the_limit" ]; then
  fill quiet
  for ((i = 0; i < load; i++)); do (while :; do :; done) & busy+=($!); done
  fill busy
  stop_load
fi
if [ -x "$stress/box_limit_test" ]; then
  for ((i = 0; i < runs; i++)); do
    QT_QPA_PLATFORM=offscreen timeout 600 "$stress/box_limit_test" programAtTheLimitEnds >>"$out/toolkit.log" 2>&1
  done
fi
if [ -x "$stress/box_memory_test" ]; then
  QT_QPA_PLATFORM=xcb timeout 600 xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$stress/box_memory_test" boxesOfALongTextStayOnScreenAndWithinMemory >"$out/memory.log" 2>&1
fi
if [ -x "$build/kuflomat" ]; then
  timeout 600 tests/desktop/run-under-openbox.sh tests/desktop/screen_reader_actions.sh "$build/kuflomat" >"$out/reader.log" 2>&1
fi

row "figure" "measured" "target"
for condition in quiet busy; do
  log=$out/$condition.log
  [ -s "$log" ] || continue
  what="as the machine is"
  [ "$condition" = busy ] && what="beside $load busy loops"
  for ending in close-box ctrl-q; do
    row "game under openbox, $ending at the limit, ms ($what)" \
      "$(grep "^figure $ending " "$log" | field end_ms | summary)" "<= 1000"
  done
  row "game under openbox, resident at the limit, MiB ($what)" \
    "$(grep '^figure ' "$log" | field resident_kb | awk '{ printf "%.1f\n", $1 / 1024 }' | summary)" "<= 200"
  row "  its peak (VmHWM), MiB" \
    "$(grep '^figure ' "$log" | field peak_kb | awk '{ printf "%.1f\n", $1 / 1024 }' | summary)" ""
  row "  filled and framed in, s" "$(grep '^figure ' "$log" | field filled_s | summary)" ""
done
row "toolkit alone (offscreen), end at the limit, ms" \
  "$(sed -n 's/.*ended \([0-9]*\) ms after its main window closed.*/\1/p' "$out/toolkit.log" 2>/dev/null | summary)" "<= 2000"
row "999 boxes of a 100 000-letter text (Xvfb), resident, MiB" \
  "$(sed -n 's/.*: \([0-9]*\) kB resident.*/\1/p' "$out/memory.log" 2>/dev/null | awk '{ printf "%.1f\n", $1 / 1024 }' | summary)" "<= 200"
row "a screen reader's press, slowest answer, s" \
  "$(sed -n 's/.*answered in \([0-9.]*\) s.*/\1/p' "$out/reader.log" 2>/dev/null | sort -g | tail -1)" "<= 1.0"
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
for log in "$out"/*.log; do
  grep -q 'FAIL' "$log" && { echo "--- $(basename "$log")"; sed 's/^/  /' "$log"; }
done
exit 0
