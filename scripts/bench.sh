#!/usr/bin/env bash
# The benchmarks, and a table of their figures. They report; they do not pass or fail.
#   core handlers      Google Benchmark, one day tick, one life event, one price change
#   whole game         $build/kuflomat-scenario replaying 365 days in virtual time (process time)
#   start-up           the game against a bare Qt window under xvfb-run: time to the mapped main
#                      window and CPU until then (median of interleaved pairs), peak RSS, CPU over
#                      an idle spell; with a session bus (one is started when there is none)
#   at the limit       the most open boxes: how long the end takes and what the game holds there,
#                      the real game under openbox filled by letters typed into a price field, as
#                      the machine is and beside a load of LIMIT_LOAD busy loops; the toolkit alone;
#                      a screen reader's presses
# BENCH_RUNS (31) start-ups of each, BENCH_IDLE_SECONDS (30) of idle, REPLAY_RUNS (21) replays,
# LIMIT_RUNS (1) fillings of the limit in each condition, LIMIT_LOAD (the cores) busy loops;
# BUILD_DIR (build) holds the game, the runner and the stress tests' programs.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${BENCH_RUNS:-31}
idle=${BENCH_IDLE_SECONDS:-30}
replays=${REPLAY_RUNS:-21}
build=${BUILD_DIR:-build}

cmake -S bench -B build-bench >/dev/null
cmake --build build-bench --parallel "$(nproc)" >/dev/null

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "n/a"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
field() { sed -n "s/.*$1=\([-0-9.]*\).*/\1/p"; }

echo "Machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg), $(uname -r)"
echo
echo "== Game core, one handler at a time (silent host)"
./build-bench/bench_core --benchmark_min_time=0.3 2>/dev/null | grep -E '^(Benchmark|-|[A-Z][A-Za-z]+ )'

echo
echo "== The whole game replayed in virtual time ($build/kuflomat-scenario bench/whole_game.scenario)"
if [ -x $build/kuflomat-scenario ]; then
  $build/kuflomat-scenario bench/whole_game.scenario | tail -1
  times=$(mktemp)
  for ((i = 0; i < replays; i++)); do
    TIMEFORMAT='%3U %3S %3R'
    { time $build/kuflomat-scenario bench/whole_game.scenario >/dev/null; } 2>>"$times"
  done
  cpu=$(awk '{ print ($1 + $2) * 1000 }' "$times" | median)
  wall=$(awk '{ print $3 * 1000 }' "$times" | median)
  rm -f "$times"
  printf '%-34s %8s ms   (target < 50 ms; wall %s ms; median of %d)\n' "process time (user + system)" "$cpu" "$wall" "$replays"
else
  echo "$build/kuflomat-scenario is not built: skipped"
fi

echo
echo "== One game message box, from its timer's firing to the box drawn (under xvfb-run -a)"
QT_QPA_PLATFORM=xcb xvfb-run -a build-bench/bench_message_box --benchmark_min_time=0.5 2>/dev/null |
  grep -E '^(Benchmark|-|[A-Z][A-Za-z]+[ /])'

echo
echo "== Start-up and idle: the game against a bare Qt Widgets window, under xvfb-run -a"
if [ -x $build/kuflomat ]; then
  # Without a session bus every Qt program starts one of its own, which would swamp what is measured.
  if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-daemon >/dev/null; then
    bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
    export DBUS_SESSION_BUS_ADDRESS=$(echo "$bus" | sed -n 1p)
    trap 'kill $(echo "$bus" | sed -n 2p) 2>/dev/null' EXIT
  fi
  log=$(mktemp)
  xvfb-run -a -s "-screen 0 1280x1024x24" bench/startup.sh \
    build-bench/map_timer build-bench/bare_window $build/kuflomat "$runs" "$idle" >"$log"
  quiet=18  # seconds of the spell before the first life event, 20 s after start-up
  for kind in bare game; do
    declare "start_$kind=$(grep "^startup $kind " "$log" | field mapped_ms | median)"
    declare "startcpu_$kind=$(grep "^startup $kind " "$log" | field map_cpu_ms | median)"
    line=$(grep "^idle $kind " "$log")
    declare "rss_$kind=$(echo "$line" | field peak_rss_kb | awk '{ printf "%.1f", $1 / 1024 }')"
    declare "cpu_$kind=$(echo "$line" | field cpu_ms | awk -v s="$idle" '{ printf "%.4f", $1 / (s * 10) }')"
    declare "ticks_$kind=$(echo "$line" | field cpu_ticks)"
    declare "quiet_$kind=$(echo "$line" | sed 's/.*cpu_us_by_second=//' | tr ',' '\n' |
      awk -v s="$quiet" 'NR == s { printf "%.4f", $1 / (s * 1e4) } END { if (NR < s) print "n/a" }')"
  done
  ratio() { awk -v g="$1" -v b="$2" 'BEGIN { printf "%.2f", g / b }'; }
  row() { printf '%-40s %12s %12s %8s   %s\n' "$@"; }
  row "" "bare window" "kuflomat" "ratio" "target"
  row "start-up to mapped window, ms" "$start_bare" "$start_game" "$(ratio "$start_game" "$start_bare")" "game <= 1.15 x bare"
  row "  CPU used until mapped, ms" "$startcpu_bare" "$startcpu_game" "$(ratio "$startcpu_game" "$startcpu_bare")" "game <= 1.15 x bare"
  row "peak RSS, MiB" "$rss_bare" "$rss_game" "" "game <= 38 MB"
  row "CPU idle, first ${quiet} s, %" "$quiet_bare" "$quiet_game" "$(ratio "$quiet_game" "$quiet_bare")" "game <= 1.5 x bare"
  row "CPU over ${idle} s with the first life event, %" "$cpu_bare" "$cpu_game" "" ""
  row "  (utime+stime over ${idle} s, 10 ms ticks)" "$ticks_bare" "$ticks_game" "" ""
  echo "start-up: median of $runs interleaved pairs; raw lines:"
  sed 's/^/  /' "$log"
  rm -f "$log"
else
  echo "$build/kuflomat is not built: skipped"
fi

echo
echo "== Instructions by callgrind: start-up, wakes and boxes against their yardsticks (bench/README.md)"
if [ ! -x $build/kuflomat ]; then
  echo "$build/kuflomat is not built: skipped"
elif ! command -v valgrind >/dev/null; then
  echo "valgrind is not installed (scripts/setup.sh bench installs it): skipped"
else
  bench/callgrind_report.sh $build/kuflomat build-bench
fi

echo
echo "== At the limit of open boxes ($build/tests/stress, tests/desktop; see bench/README.md)"
bash bench/at_the_limit.sh "$build"

echo
echo "== The browser edition (headless Chromium; build-web/, see bench/README.md)"
bash scripts/web.sh >/dev/null 2>&1
(cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund --loglevel=error >/dev/null)
timeout 600 node bench/web.mjs build-web/site build-web/site-empty
# The handlers natively as the module is built (-O3, build-web is a Release build), in a build of
# their own: the rest of the bench keeps the game's own build type.
cmake -S bench -B build-bench-release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench-release --parallel "$(nproc)" --target bench_handlers_plain >/dev/null
echo "the core's handlers, ns per call (best of 7 rounds of 20 000), native -O3 against WebAssembly under node:"
join <(./build-bench-release/bench_handlers_plain | sort) <(node build-web/bench-handlers.js | sort) |
  awk '{ printf "  %-14s %9.1f %9.1f   %.1f x   (target <= 1.6 x)\n", $1, $2, $3, $3 / $2 }'
