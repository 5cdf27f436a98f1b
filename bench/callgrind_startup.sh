#!/usr/bin/env bash
# Instructions from exec until a program asks the X server to map its first window, by callgrind:
# the count is deterministic where the wall and CPU times of a busy machine are not.
#   bench/callgrind_startup.sh OUT_PREFIX PROGRAM [ARGS...]
# Run it under xvfb-run -a with a session bus (as make bench does). Writes OUT_PREFIX.PID.1, the
# profile up to the first xcb_map_window call (callgrind_annotate reads it), stops the program and
# prints the file's name and its total.
set -euo pipefail
out=$1
shift
unset QT_QPA_PLATFORM  # a real X window, not the offscreen platform of the tests

rm -f "$out".*
valgrind --tool=callgrind --callgrind-out-file="$out.%p" --dump-before=xcb_map_window "$@" >/dev/null 2>&1 &
program=$!
profile=
for ((i = 0; i < 600; i++)); do  # up to two minutes
  profile=$(ls "$out".*.1 2>/dev/null | head -1 || true)
  [ -n "$profile" ] && break
  sleep 0.2
done
sleep 0.5  # the dump is written before the call it names
kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true
if [ -z "$profile" ]; then
  echo "callgrind_startup: no window was mapped" >&2
  exit 1
fi
echo "$profile $(sed -n 's/^summary: //p' "$profile") instructions"
