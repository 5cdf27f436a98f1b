#!/usr/bin/env bash
# The game and the desktop's session bus, on a real X server under a window manager: without a
# bus the game starts none and leaves nothing behind; with one, it connects to it. Each start
# ends the way a player ends it, by closing the main window. Run under xvfb-run -a.
#   session_bus_test.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
scratch=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT

fail() { echo "FAIL $*"; exit 1; }

openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
# On a busy machine openbox takes a while to announce itself.
for _ in $(seq 200); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
wmctrl -m >/dev/null 2>&1 || fail "openbox did not start"

# The processes still alive with this HOME in their environment: the game's children inherit it.
processes_of() {
  local home=$1 p
  for p in /proc/[0-9]*; do
    if tr '\0' '\n' 2>/dev/null <"$p/environ" | grep -qxF "HOME=$home"; then
      echo "${p#/proc/} $(tr '\0' ' ' 2>/dev/null <"$p/cmdline")"
    fi
  done
}

# The process ids behind the bus's connections.
bus_clients() {
  local names name
  names=$(dbus-send --bus="$1" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.ListNames | grep -o '":[0-9.]*"' | tr -d '"')
  for name in $names; do
    dbus-send --bus="$1" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null |
      awk '/uint32/ { print $2 }' || true  # a client may have gone meanwhile
  done
}

# start_bus PATH: a session bus listening at PATH, as a desktop would run it. (The only byte to
# escape in the test's paths is the comma.)
start_bus() {
  dbus-daemon --session --nofork --address="unix:path=${1//,/%2c}" >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -S "$1" ] && return; sleep 0.1; done
  fail "the test's own bus did not start"
}

# play CASE BUS-ADDRESS-OR-EMPTY: starts the game with a fresh HOME and XDG_RUNTIME_DIR, waits for
# its main window, checks it against the bus (if any), closes the window and checks what is left.
play() {
  local case=$1 address=$2 home=$scratch/$1/home
  local run=$scratch/$1/run,1  # a comma, which a bus address must escape
  mkdir -p "$home" "$run"
  [ "$case" = runtime-dir-bus ] && start_bus "$run/bus"
  local environment=(env -u DBUS_SESSION_BUS_ADDRESS HOME="$home" XDG_RUNTIME_DIR="$run" QT_QPA_PLATFORM=xcb)
  [ -n "$address" ] && environment+=(DBUS_SESSION_BUS_ADDRESS="$address")
  # Under AddressSanitizer (make test-sanitize): libxkbcommon-x11, which Qt uses on a real X
  # server, copies keymap names with strndup from buffers that hold no terminating zero; that is
  # allowed, but strict string checks report it.
  [ -n "${ASAN_OPTIONS:-}" ] && environment+=(ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0")
  "${environment[@]}" "$program" >"$scratch/$case.log" 2>&1 &
  local game=$!
  for _ in $(seq 300); do wmctrl -l | grep -q ' Kuflomat$' && break; sleep 0.1; done
  wmctrl -l | grep -q ' Kuflomat$' || { cat "$scratch/$case.log"; fail "$case: no main window"; }
  # The accessibility bridge and the theme reach for the bus right after start-up: with no bus,
  # time for them to start one, which they must not; with one, the game is awaited among its
  # clients, which on a busy machine takes longer than the window does.
  local bus=""
  case $case in
    no-bus) sleep 1 ;;
    runtime-dir-bus) bus="unix:path=${run//,/%2c}/bus" ;;
    address-bus) bus=$address ;;
  esac
  if [ -n "$bus" ]; then
    for _ in $(seq 200); do
      bus_clients "$bus" >"$scratch/clients"
      grep -qx "$game" "$scratch/clients" && break
      sleep 0.1
    done
  fi
  if [ "$case" != no-bus ] && ! grep -qx "$game" "$scratch/clients"; then
    fail "$case: the game is not among the bus's clients ($(tr '\n' ' ' <"$scratch/clients"))"
  fi

  wmctrl -c Kuflomat
  local status=0
  for _ in $(seq 300); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game" 2>/dev/null && { kill "$game"; fail "$case: closing the main window did not end the game"; }
  wait "$game" || status=$?
  [ "$status" -eq 0 ] || fail "$case: exit status $status"

  sleep 0.5  # a bus started for the game would be detaching now
  local left
  left=$(processes_of "$home")
  if [ -n "$left" ]; then
    echo "$left"
    kill $(echo "$left" | cut -d' ' -f1) 2>/dev/null || true
    fail "$case: processes left behind"
  fi
  [ ! -e "$home/.dbus" ] || fail "$case: wrote $home/.dbus"
  echo "ok   $case"
}

play no-bus ""
start_bus "$scratch/address.socket"
play address-bus "unix:path=$scratch/address.socket"
play runtime-dir-bus ""
