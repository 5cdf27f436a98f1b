#!/bin/sh
# Runs platform.mjs: the browsers on a virtual screen (xvfb-run) and a private session bus with
# the accessibility bus started first, as a desktop with a screen reader has them. Prints a
# "skipped" line and exits 0 where the accessibility bus, its Python binding or xvfb-run is not
# installed.
#   platform.sh SITE_DIR [STORY NAME...]
set -u
here=$(dirname "$0")
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "platform stories skipped: no $launcher (at-spi2-core)"; exit 0; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "platform stories skipped: no python3-pyatspi"; exit 0; }
for tool in dbus-run-session xvfb-run; do
  command -v "$tool" >/dev/null 2>&1 || { echo "platform stories skipped: no $tool"; exit 0; }
done
[ -z "${KUFLOMAT_ON_PRIVATE_BUS:-}" ] && exec env KUFLOMAT_ON_PRIVATE_BUS=1 dbus-run-session -- "$0" "$@" 2>/dev/null

"$launcher" --launch-immediately >/dev/null 2>&1 &
bus=$!
for _ in $(seq 200); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
  sleep 0.1
done
GNOME_ACCESSIBILITY=1 timeout 600 xvfb-run -a node "$here/platform.mjs" "$@"
status=$?
kill "$bus" 2>/dev/null
exit $status
