#!/usr/bin/env bash
# The transient test as a Wayland client of a headless weston, with the protocol it speaks logged:
# the box and the dialog each ask the compositor for the main window (the first toplevel) as their
# parent. weston keeps such a window above its parent; other compositors also centre it there.
#   transient_on_wayland.sh WESTON TEST-PROGRAM
set -uo pipefail
here=$(dirname "$0")
log=$(mktemp)
trap 'rm -f "$log"' EXIT
WAYLAND_DEBUG=client "$here/run-under-weston.sh" "$1" "$2" >"$log" 2>&1
status=$?
grep -v '^\[' "$log"
[ "$status" -eq 0 ] || exit "$status"
toplevels=($(grep -oP -- '-> xdg_surface@\d+\.get_toplevel\(new id \Kxdg_toplevel@\d+' "$log"))
parents=$(grep -oP -- '-> \Kxdg_toplevel@\d+\.set_parent\(xdg_toplevel@\d+\)' "$log" | sort -u)
expected=$(for t in "${toplevels[@]:1}"; do echo "$t.set_parent(${toplevels[0]})"; done | sort -u)
[ "${#toplevels[@]}" -eq 3 ] && [ "$parents" = "$expected" ] || {
  echo "FAIL toplevels ${toplevels[*]}; parents asked for: ${parents:-none}"
  exit 1
}
echo "ok   the box and the dialog ask for ${toplevels[0]} as their parent"
