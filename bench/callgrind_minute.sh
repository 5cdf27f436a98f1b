#!/usr/bin/env bash
# Instructions of a whole minute at normal speed with its boxes, by callgrind: the 15 periods
# between the second and the seventeenth day tick (bench/callgrind_wakes.sh's profiles), added up,
# and the boxes shown in them (calls of BOX_FUNCTION). The boxes are left open, as a player away
# from the game leaves them; the day ticks go on under them.
#   bench/callgrind_minute.sh OUT_PREFIX DAY_TICK_FUNCTION BOX_FUNCTION PROGRAM [ARGS...]
# Run it under xvfb-run -a with a session bus. Prints "minute: I instructions", "boxes: B" and
# "first box: I instructions" (the period in which the process showed its first box, which pays for
# what every first box of a process pays: the game pays it in its start-up, a bare window here).
# The game's die is seeded with the clock's second, and a box's cost follows its text (a text that
# wraps is laid out again for every width the box tries: three times the instructions of one line).
# So that every run shows the same boxes, the calendar clock stands still at MINUTE_CLOCK (seconds
# since the epoch; its draw is the life event "Twój kumpel oddał ci stary dług - 500 zł", the
# yardstick draws the same way) by libfaketime; the timers' monotonic clock runs as ever.
set -euo pipefail
out=$1 tick=$2 box=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)
faketime_lib=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -1 || true)
if [ -z "$faketime_lib" ]; then
  echo "callgrind_minute: libfaketime is missing (the package faketime, in scripts/setup.sh bench)" >&2
  exit 1
fi
LD_PRELOAD=$faketime_lib FAKETIME_FMT=%s FAKETIME=${MINUTE_CLOCK:-1798416013} FAKETIME_DONT_FAKE_MONOTONIC=1 \
  "$here/callgrind_wakes.sh" "$out" "$tick" 16 "$@" >/dev/null
total=0 boxes=0 first=0
for ((n = 3; n <= 17; n++)); do
  profile=$(ls "$out".*."$n" | head -1)
  period=$(sed -n 's/^summary: //p' "$profile")
  total=$((total + period))
  # A call is counted in the profile where it is entered ("cfn=(id) name" names a callee the first
  # time, "cfn=(id)" after; its "calls=" line follows).
  shown=$(perl -ne '
    BEGIN { $want_name = shift @ARGV }
    if (/^(c?)fn=\((\d+)\)(?: (.*))?/) {
      $name{$2} = $3 if defined $3;
      $want = $1 && index($name{$2}, $want_name) >= 0;
      next;
    }
    if ($want && /^calls=(\d+)/) { $calls += $1; $want = 0 }
    END { print $calls + 0 }' "$box" "$profile")
  if ((boxes == 0 && shown > 0)); then first=$period; fi
  boxes=$((boxes + shown))
done
echo "minute: $total instructions"
echo "boxes: $boxes"
echo "first box: $first instructions"
