#!/usr/bin/env bash
# The browser edition's tests: every scenario file (and the runner's own bad cases) through the
# scenario runner built for WebAssembly, under node, compared with the native runner's output and
# exit code; then the browser stories in Debian's Chromium (a few in Firefox ESR too), driven by
# puppeteer-core, and the static server's answers.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/web.sh >/dev/null

native=build/kuflomat-scenario
web=build-web/kuflomat-scenario.js
failed=0
compare() {
  local native_out web_out native_rc=0 web_rc=0
  native_out=$(timeout 60 "$native" "$@" 2>&1) || native_rc=$?
  web_out=$(timeout 120 node "$web" "$@" 2>&1) || web_rc=$?
  if [ "$native_out" != "$web_out" ] || [ "$native_rc" != "$web_rc" ]; then
    echo "web scenario runner differs from the native one on: $*"
    diff <(echo "$native_out"; echo "exit $native_rc") <(echo "$web_out"; echo "exit $web_rc") | head -20
    failed=1
  fi
}
compare tests/scenarios/*.txt
for file in tests/scenario/bad/*.txt; do compare "$file"; done
compare tests/scenarios/day_worked_example.txt tests/scenario/bad/no_such_file.txt
sh tests/scenario/file_name_not_utf8.sh tests/scenarios/day_worked_example.txt node "$web" >/dev/null || {
  echo "web scenario runner: a file whose name is not UTF-8 is not read as natively"
  failed=1
}
# The runner's case tables, each case a file written out by the native check of the table, all of a
# table's files in one run; and the files that hold no command at all.
cases=$(mktemp -d)
trap 'rm -rf "$cases"' EXIT
for table in one_line_cases hostile_cases long_file_cases; do
  timeout 300 cmake -DRUNNER="$native" -DTABLE="tests/scenario/$table.table" -DWORK_DIR="$cases/$table" \
    -P tests/scenario/check_table.cmake >/dev/null || failed=1
  compare $(ls "$cases/$table"/case*.txt | sort -V)
done
: >"$cases/empty.txt"
printf '\xEF\xBB\xBF' >"$cases/byte_order_mark.txt"
compare "$cases/empty.txt" "$cases/byte_order_mark.txt"
# Running out of memory where only 32 MB are to be had, natively as address space and in
# WebAssembly as the module's whole memory.
timeout 300 cmake -DRUNNER="$native" -DTABLE=tests/scenario/low_memory_cases.table -DMEMORY_LIMIT_MB=32 \
  -DWORK_DIR="$cases/low_memory_cases" -P tests/scenario/check_table.cmake >/dev/null || failed=1
compare_small_memory() {
  local native_out web_out native_rc=0 web_rc=0
  native_out=$(ulimit -v 32768 && timeout 60 "$native" "$@" 2>&1) || native_rc=$?
  web_out=$(timeout 120 node build-web/kuflomat-scenario-small-memory.js "$@" 2>&1) || web_rc=$?
  if [ "$native_out" != "$web_out" ] || [ "$native_rc" != "$web_rc" ] || [ "$web_rc" != 2 ]; then
    echo "web scenario runner differs from the native one with little memory on: $*"
    diff <(echo "$native_out"; echo "exit $native_rc") <(echo "$web_out"; echo "exit $web_rc") | head -20
    failed=1
  fi
}
for file in "$cases"/low_memory_cases/case*.txt; do compare_small_memory "$file"; done
if [ "$failed" = 0 ]; then
  echo "web scenario runner: $(timeout 120 node "$web" tests/scenarios/*.txt | tail -1), output and exit codes as native"
fi

# The page's script in small modules, each of which parses.
node tests/web/page_shape.mjs src/web/page || failed=1
# The browser stories. npm ci installs the pinned puppeteer-core; no browser is ever downloaded.
export PUPPETEER_SKIP_DOWNLOAD=1
(cd tests/web && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error >/dev/null)
timeout 1800 node tests/web/run.mjs build-web/site || failed=1
# What a screen reader gets from each browser itself, over AT-SPI on a virtual screen.
timeout 600 sh tests/web/platform.sh build-web/site || failed=1
# The static server's answers: methods, codings, stored copies, a bad PORT.
if served=$(timeout 60 node tests/web/serve_test.mjs build-web/site 2>&1); then echo "$served" | tail -1; else echo "$served"; failed=1; fi
exit "$failed"
