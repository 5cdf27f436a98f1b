#!/bin/sh
# Runs screen_reader_actions.py against the game on a private session bus with the accessibility
# bus started first (as a desktop with a screen reader has it). Run under run-under-openbox.sh.
# Exits 77 (skipped) where the accessibility bus or its Python binding is not installed.
#   screen_reader_actions.sh PROGRAM [SCRIPT]   (SCRIPT: screen_reader_actions.py unless given)
set -u
program=$1
script=${2:-screen_reader_actions.py}
here=$(dirname "$0")
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "skipped: no $launcher (at-spi2-core)"; exit 77; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "skipped: no python3-pyatspi"; exit 77; }
command -v dbus-run-session >/dev/null 2>&1 || { echo "skipped: no dbus-run-session"; exit 77; }
[ -z "${KUFLOMAT_ON_PRIVATE_BUS:-}" ] && exec env KUFLOMAT_ON_PRIVATE_BUS=1 dbus-run-session -- "$0" "$@"

"$launcher" --launch-immediately >/dev/null 2>&1 &
bus=$!
# The accessibility bus answers before the game starts, so the game registers with it.
for _ in $(seq 200); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
  sleep 0.1
done
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >/dev/null 2>&1 &
game=$!
timeout 240 /usr/bin/python3 "$here/$script"
status=$?
kill "$game" "$bus" 2>/dev/null
exit $status
