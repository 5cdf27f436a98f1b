#!/usr/bin/env bash
# The whole test suite again, built with g++ under AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer, in build-sanitize/. Any report fails the test that caused it.
set -euo pipefail
cd "$(dirname "$0")/.."

flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
# Line tables and inlined frames only (-g1): every report names each frame's function, file and
# line as with full debug information, at a fraction of the compiler's time.
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=g++ \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags" >/dev/null
cmake --build build-sanitize --parallel "$(nproc)"

export QT_QPA_PLATFORM=offscreen
# Full stacks at every allocation: Qt is built without frame pointers, and the suppressions
# below match on frames that the fast unwinder cannot see.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:fast_unwind_on_malloc=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Known leaks inside Qt only, each explained in the file.
export LSAN_OPTIONS=suppressions=$PWD/scripts/sanitize-leaks.supp:print_suppressions=0
# No session bus, whatever runs on the machine: the accessibility bridge of every Qt test would
# otherwise connect to the desktop's bus, and what libdbus still holds in Qt's D-Bus thread when a
# test ends is reported as a leak now and then. Any address stops libdbus from looking for a bus
# ($XDG_RUNTIME_DIR/bus) or starting one; this one names no transport, so every connection fails
# at once. The session bus test starts buses of its own and gives the game their addresses.
export DBUS_SESSION_BUS_ADDRESS=disabled:
# The package test builds its own copy of the game with Debian's flags: nothing to add here. The
# end at the limit of boxes spends its minutes in the window manager framing a thousand windows;
# the plain build's run of it is the one that counts.
ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)" -E '^package\.|^stress\.end_at_the_limit\.'
