#!/usr/bin/env bash
# Runs a command as a Wayland client of a headless weston of its own (its own runtime folder and
# socket), then ends that weston.
#   run-under-weston.sh WESTON COMMAND...
set -uo pipefail
weston=$1
shift
runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'kill "$compositor" 2>/dev/null; wait "$compositor" 2>/dev/null; rm -rf "$runtime"' EXIT
XDG_RUNTIME_DIR=$runtime "$weston" --backend=headless-backend.so --socket=wayland-kuflomat --width=1280 \
  --height=1024 --idle-time=0 --no-config ${WESTON_ARGS:-} >"$runtime/weston.log" 2>&1 &
compositor=$!
for _ in $(seq 100); do
  [ -S "$runtime/wayland-kuflomat" ] && break
  kill -0 "$compositor" 2>/dev/null || break
  sleep 0.1
done
[ -S "$runtime/wayland-kuflomat" ] || { echo "weston did not start:"; cat "$runtime/weston.log"; exit 1; }
XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=wayland-kuflomat QT_QPA_PLATFORM=wayland "$@"
