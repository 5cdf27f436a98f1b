#!/bin/sh
# Runs a test program on a private X server (xvfb-run -a) of 1280 x 1024 with Debian's openbox as
# its window manager, the way a player's desktop frames the game's windows.
set -eu
command -v openbox >/dev/null 2>&1 || { echo "run-under-openbox.sh: openbox is missing (apt-get install openbox)" >&2; exit 1; }
command -v xvfb-run >/dev/null 2>&1 || { echo "run-under-openbox.sh: xvfb-run is missing (apt-get install xvfb)" >&2; exit 1; }
unset QT_QPA_PLATFORM
# libxkbcommon-x11 reads the X server's keymap names with strndup past their ends, inside Qt's
# start-up on a real X server: strict string checks would stop every run before the game starts.
[ -n "${ASAN_OPTIONS:-}" ] && export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
# A configuration of its own, so nothing of the user's changes what the test sees.
export XDG_CONFIG_HOME="$config"
# The test starts once openbox has announced itself on the root window: a window mapped before
# the window manager runs would be seen unframed, and on a busy machine openbox takes a while (the
# limit only tells a hang).
exec xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  tries=0
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
    tries=$((tries + 1))
    if [ $tries -gt 1200 ]; then echo "run-under-openbox.sh: openbox did not start within 120 s" >&2; kill $wm 2>/dev/null; exit 1; fi
    sleep 0.1
  done
  "$@"; status=$?; kill $wm 2>/dev/null; exit $status' sh "$@"
