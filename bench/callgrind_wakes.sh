#!/usr/bin/env bash
# Instructions of a program's wakes between two of its day ticks, by callgrind: each call of the
# day tick's function starts a profile of its own, so a profile holds one day tick and everything
# that woke the program until the next one (the other timers' ticks, the repaints, the X events).
#   bench/callgrind_wakes.sh OUT_PREFIX DAY_TICK_FUNCTION PERIODS PROGRAM [ARGS...]
# Run it under xvfb-run -a with a session bus (as make bench does). Writes OUT_PREFIX.PID.N and
# prints one line per period after the first: "period N: I instructions" (the first holds the
# rest of the start-up). The game's 20 s timer brings the first life event with the fifth day
# tick, so at most 3 periods are quiet.
set -euo pipefail
out=$1 tick=$2 periods=$3
shift 3
unset QT_QPA_PLATFORM  # a real X window, not the offscreen platform of the tests

rm -f "$out".*
valgrind --tool=callgrind --callgrind-out-file="$out.%p" --dump-before="$tick" "$@" >/dev/null 2>&1 &
program=$!
last=$((periods + 2))  # the profile that starts with the day tick ending the last period
for ((i = 0; i < 1200; i++)); do  # up to four minutes (a minute of the game, under callgrind)
  ls "$out".*."$last" >/dev/null 2>&1 && break
  sleep 0.2
done
sleep 0.5  # written before the call it names
kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true
for ((n = 2; n < last; n++)); do
  profile=$(ls "$out".*."$n" 2>/dev/null | head -1 || true)
  if [ -z "$profile" ]; then
    echo "callgrind_wakes: no day tick ended period $n" >&2
    exit 1
  fi
  echo "period $((n - 1)): $(sed -n 's/^summary: //p' "$profile") instructions"
done
