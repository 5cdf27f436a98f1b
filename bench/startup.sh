#!/usr/bin/env bash
# Run inside an X server (xvfb-run -a): start-up times of the bare window and the game,
# interleaved, then both side by side for an idle spell. One line per run, prefixed by its kind:
#   startup bare|game mapped_ms=…      idle bare|game mapped_ms=… cpu_ticks=… cpu_ms=… peak_rss_kb=…
set -euo pipefail
timer=$1 bare=$2 game=$3 runs=$4 idle=$5
unset QT_QPA_PLATFORM  # a real X window, not the offscreen platform of the tests

# A first start of each warms the page cache, so that neither pays for it alone.
"$timer" "Bare window" 0 "$bare" >/dev/null 2>&1
"$timer" Kuflomat 0 "$game" >/dev/null 2>&1

for ((i = 0; i < runs; i++)); do
  echo "startup bare $("$timer" "Bare window" 0 "$bare" 2>/dev/null)"
  echo "startup game $("$timer" Kuflomat 0 "$game" 2>/dev/null)"
done

# Side by side: each is only woken by its own timers.
"$timer" "Bare window" "$idle" "$bare" 2>/dev/null | sed 's/^/idle bare /' &
"$timer" Kuflomat "$idle" "$game" 2>/dev/null | sed 's/^/idle game /' &
wait
