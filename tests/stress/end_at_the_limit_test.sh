#!/usr/bin/env bash
# The whole game at the limit of open boxes, on a real X server under openbox, ended the two ways a
# player ends it there: the main window's close box (the window manager's close) and Ctrl+Q. Each
# must end the game with status 0, and no box may open after the request. Run under xvfb-run -a.
#   end_at_the_limit_test.sh DRIVER
# DRIVER is game_at_the_limit. CASES names the endings to try (close-box, ctrl-q; both unless set),
# BOXES how many boxes to open (the limit).
# The waits only catch a hang; how long the end took and the game's memory at the limit are
# reported, not judged, in one line a case that `make bench` reads against its targets:
#   figure CASE boxes=N end_ms=... delivered_ms=... resident_kb=... peak_kb=... filled_s=...
set -euo pipefail
driver=$(realpath "$1")
scratch=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT

fail() { echo "FAIL $*"; exit 1; }

export XDG_CONFIG_HOME=$scratch/config  # nothing of the user's changes what openbox does
# Openbox's smart placement looks at every window framed so far for each new one; the boxes
# centre themselves anyway.
mkdir -p "$XDG_CONFIG_HOME/openbox"
cat >"$XDG_CONFIG_HOME/openbox/rc.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <placement><policy>UnderMouse</policy></placement>
</openbox_config>
XML
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
openbox=$!
until wmctrl -m >/dev/null 2>&1; do
  kill -0 "$openbox" 2>/dev/null || fail "openbox did not start"
  sleep 0.1
done

# The time openbox has spent working, in clock ticks.
openbox_ticks() { awk '{ print $14 + $15 }' "/proc/$openbox/stat"; }

# A line of the game's /proc status, in kB.
status_kb() { awk -v key="$2:" '$1 == key { print $2 }' "/proc/$1/status"; }

# end CASE: fills the limit, waits until openbox has framed every box, ends the game and checks.
end() {
  local case=$1 log=$scratch/$1.log
  local environment=(env QT_QPA_PLATFORM=xcb)
  # Under AddressSanitizer: libxkbcommon-x11 copies keymap names with strndup from buffers without a
  # terminating zero, which strict string checks report.
  [ -n "${ASAN_OPTIONS:-}" ] && environment+=(ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0")
  local began
  began=$(date +%s)
  : >"$log"
  "${environment[@]}" "$driver" ${BOXES:-} >"$log" 2>&1 &
  local game=$!
  pids+=($game)
  until grep -q '^ready ' "$log"; do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
  grep -q '^ready ' "$log" || { cat "$log"; fail "$case: the game ended before the limit was reached"; }
  local window boxes
  window=$(sed -n 's/^ready \(0x[0-9a-f]*\).*/\1/p' "$log")
  boxes=$(sed -n 's/^ready .*, \([0-9]*\) boxes.*/\1/p' "$log")
  # Openbox frames a thousand windows one by one: the request would wait behind that work, which
  # is the window manager's, not the game's.
  local last=-1 same=0
  while [ "$same" -lt 4 ]; do
    local now
    now=$(openbox_ticks)
    if [ "$now" = "$last" ]; then same=$((same + 1)); else same=0; fi
    last=$now
    sleep 0.25
  done
  local filled=$(($(date +%s) - began)) resident peak
  resident=$(status_kb "$game" VmRSS)
  peak=$(status_kb "$game" VmHWM)
  echo "$case: the limit filled and framed in $filled s, $resident kB resident (peak $peak kB)"

  local start stop
  start=$(date +%s%N)
  case $case in
    close-box) wmctrl -i -c "$window" ;;
    ctrl-q) xdotool key ctrl+q ;;
  esac
  # Two minutes is no end a player would wait for: past them the game hangs.
  for _ in $(seq 12000); do kill -0 "$game" 2>/dev/null || break; sleep 0.01; done
  stop=$(date +%s%N)
  kill -0 "$game" 2>/dev/null && { kill "$game"; cat "$log"; fail "$case: the game did not end"; }
  local status=0
  wait "$game" || status=$?
  # The game's part runs from the moment the request reaches it (it prints that moment) to its
  # exit; before that, openbox passes the close on, which on a busy machine with a thousand windows
  # can take a while of its own.
  local arrived
  arrived=$(sed -n 's/^request \([0-9]*\)$/\1/p' "$log" | head -1)
  [ -n "$arrived" ] || { cat "$log"; fail "$case: the request never reached the game"; }
  local took=$(((stop - arrived) / 1000000)) delivered=$(((arrived - start) / 1000000))
  echo "$case: $boxes boxes open, ended ${took} ms after the request reached the game (delivered in ${delivered} ms), status $status"
  echo "figure $case boxes=$boxes end_ms=$took delivered_ms=$delivered resident_kb=$resident peak_kb=$peak filled_s=$filled"
  [ "$status" -ne 3 ] || { cat "$log"; fail "$case: a box opened after the end was requested"; }
  [ "$status" -eq 0 ] || { cat "$log"; fail "$case: exit status $status"; }
  echo "ok   $case"
}

for case in ${CASES:-close-box ctrl-q}; do end "$case"; done
