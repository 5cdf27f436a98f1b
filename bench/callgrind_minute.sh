#!/usr/bin/env bash
# Instructions of a whole minute at normal speed with its boxes, by callgrind: the 15 periods
# between the second and the seventeenth day tick (bench/callgrind_wakes.sh's profiles), added up,
# and the boxes shown in them (calls of BOX_FUNCTION). The boxes are left open, as a player away
# from the game leaves them; the day ticks go on under them.
#   bench/callgrind_minute.sh OUT_PREFIX DAY_TICK_FUNCTION BOX_FUNCTION PROGRAM [ARGS...]
# Run it under xvfb-run -a with a session bus. Prints "minute: I instructions", "boxes: B" and
# "first box: I instructions" (the period in which the process showed its first box, which pays for
# what every first box of a process pays: the game pays it in its start-up, a bare window here).
set -euo pipefail
out=$1 tick=$2 box=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)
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
