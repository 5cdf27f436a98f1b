#!/usr/bin/env bash
# The game on other Debian architectures: the core, its unit tests and the scenario runner built
# with Debian's cross compilers (statically linked, in build-cross/ARCH/), then run under qemu-user:
# the unit tests, and the runner on every scenario file, on its bad files and on the cases of its
# tables, each with the same output and exit code as the native runner (build/kuflomat-scenario).
# The architectures build and run side by side; a table by architecture sums it up.
#   scripts/test-cross.sh [ARCH...]     arm64 armhf i386 ppc64el s390x unless given
# JOBS (the number of processors, at most 6, unless set) bounds the compilers running at once.
set -euo pipefail
cd "$(dirname "$0")/.."

all_arches=(arm64 armhf i386 ppc64el s390x)
if [ $# -gt 0 ]; then arches=("$@"); else arches=("${all_arches[@]}"); fi
for arch in "${arches[@]}"; do
  [ -f "cmake/toolchains/$arch.cmake" ] || { echo "test-cross: no toolchain file cmake/toolchains/$arch.cmake" >&2; exit 2; }
done
cpus=$(nproc)
jobs=${JOBS:-$((cpus < 6 ? cpus : 6))}
jobs_per_arch=$(((jobs + ${#arches[@]} - 1) / ${#arches[@]}))
# A runaway case stops at the timeout, or at the address space limit: 5 GB for qemu and its guest
# together, since qemu reserves the whole 4 GB of a 32-bit guest at once.
native_seconds=60
qemu_seconds=300
qemu_memory_kb=$((5 * 1024 * 1024))
out=build-cross
mkdir -p "$out"

# The native runner the others are compared with: the one of build/ when make test has configured
# it, else one of the portable build.
if [ -f build/CMakeCache.txt ]; then
  native_dir=build
else
  native_dir=$out/native
  timeout 300 cmake -S . -B "$native_dir" -DKUFLOMAT_PORTABLE_ONLY=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
timeout 1200 cmake --build "$native_dir" --parallel "$jobs" --target kuflomat-scenario >/dev/null
native=$native_dir/kuflomat-scenario

# What the runner is given, one run a line: the scenario files at once, each bad file, the
# combinations of files the runner's own tests use, files with no command, and each case of its
# tables (written out as files by check_table.cmake, which checks the native runner against the
# tables on the way).
runs=$out/runs
: >"$runs"
echo "scenarios $(echo tests/scenarios/*.txt)" >>"$runs"
for file in tests/scenario/bad/*.txt; do echo "bad $file" >>"$runs"; done
good=tests/scenarios/day_worked_example.txt
bad=tests/scenario/bad
{
  echo "bad $bad/no_such_file.txt"
  echo "bad $bad"
  echo "bad $good $bad/wrong_expectation.txt"
  echo "bad $bad/wrong_expectation.txt $bad/unknown_command.txt $good"
  echo "bad $good $bad/no_such_file.txt"
  echo "bad"
} >>"$runs"
mkdir -p "$out/cases"
: >"$out/cases/empty.txt"
printf '\xEF\xBB\xBF' >"$out/cases/byte_order_mark.txt"
echo "bad $out/cases/empty.txt" >>"$runs"
echo "bad $out/cases/byte_order_mark.txt" >>"$runs"
# A file whose name is not UTF-8 (Latin-2 "dzień"), read and named by its bytes.
cp "$good" "$out/cases/$(printf 'dzie\361.txt')"
echo "bad $out/cases/$(printf 'dzie\361.txt')" >>"$runs"
for table in tests/scenario/*.table; do
  name=$(basename "$table" .table)
  # Running out of memory needs a runner with a few megabytes to be had: qemu takes more than that
  # for itself, so those cases are the native tests' alone.
  case $name in low_memory_*) continue ;; esac
  rm -rf "$out/cases/$name"
  if ! timeout 1200 cmake -DRUNNER="$native" -DTABLE="$table" -DWORK_DIR="$out/cases/$name" -DMEMORY_LIMIT_MB=256 \
    -P tests/scenario/check_table.cmake >"$out/cases-$name.log" 2>&1; then
    echo "test-cross: the native runner does not pass $table:" >&2
    cat "$out/cases-$name.log" >&2
    exit 1
  fi
  for file in $(printf '%s\n' "$out/cases/$name"/case*.txt | sort -V); do echo "table $file" >>"$runs"; done
done

# Plays run number N of the list with the given runner command; its output, then its exit code.
play() {
  local seconds=$1 n=$2 rc=0
  shift 2
  local args
  args=$(sed -n "${n}p" "$runs" | cut -d' ' -f2-)
  [ "$args" = bad ] && args=""
  # shellcheck disable=SC2086  # one word an argument: the paths hold no spaces
  timeout "$seconds" "$@" $args 2>&1 || rc=$?
  echo "exit $rc"
}

total=$(wc -l <"$runs")
mkdir -p "$out/native-results"
for n in $(seq "$total"); do
  play "$native_seconds" "$n" "$native" >"$out/native-results/$n"
done

# One architecture: build, unit tests, runs; its summary line in $dir/summary, the details in
# $dir/differences and the logs.
test_arch() {
  local arch=$1 dir=$out/$1
  local qemu compiled unit scenarios bad_line table_line ok=1
  qemu=$(sed -n 's/^set(CROSS_QEMU \(.*\))$/\1/p' "cmake/toolchains/$arch.cmake")
  mkdir -p "$dir"
  : >"$dir/differences"
  # Each program counts as built only if its own build succeeded now: a failed build leaves the last
  # one's program in place.
  compiled=yes
  local unit_built=0 runner_built=0
  if timeout 300 cmake -S . -B "$dir" --toolchain "cmake/toolchains/$arch.cmake" -DKUFLOMAT_PORTABLE_ONLY=ON \
    -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" >"$dir/build.log" 2>&1; then
    timeout 1800 cmake --build "$dir" --parallel "$jobs_per_arch" --target core_tests >>"$dir/build.log" 2>&1 && unit_built=1
    timeout 1800 cmake --build "$dir" --parallel "$jobs_per_arch" --target kuflomat-scenario >>"$dir/build.log" 2>&1 &&
      runner_built=1
  fi
  if [ "$unit_built$runner_built" != 11 ]; then
    compiled=no
    { grep -m3 -E 'error:|Error ' "$dir/build.log" || tail -n3 "$dir/build.log"; } | sed "s|^$PWD/||; s/^/$arch build: /" >>"$dir/differences"
    ok=0
  fi

  local tests=$dir/tests/unit/core_tests
  if [ "$unit_built" = 0 ]; then
    unit="not built"
    ok=0
  else
    local rc=0
    (ulimit -v "$qemu_memory_kb" && exec timeout 900 "$qemu" "$tests" --gtest_brief=1) >"$dir/unit.log" 2>&1 || rc=$?
    local ran passed
    ran=$(sed -n 's/^\[==========\] \([0-9]*\) tests\? from .* ran\..*/\1/p' "$dir/unit.log")
    passed=$(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\?\..*/\1/p' "$dir/unit.log")
    if [ "$rc" = 124 ]; then
      unit="timed out"
    elif [ -z "$ran" ]; then
      unit="crashed (exit $rc)"
    elif [ "$rc" = 0 ]; then
      unit="$ran passed"
    elif [ "${passed:-0}" = "$ran" ]; then
      unit="$ran passed, then exit $rc"
    else
      unit="$((ran - ${passed:-0})) of $ran failed"
      { grep '^\[  FAILED  \] [A-Za-z]' "$dir/unit.log" || true; } | sed "s/^/$arch unit test: /" >>"$dir/differences"
    fi
    [ "$rc" = 0 ] || ok=0
  fi

  local runner=$dir/kuflomat-scenario
  if [ "$runner_built" = 0 ]; then
    scenarios="not built"
    bad_line="not built"
    table_line="not built"
    ok=0
  else
    mkdir -p "$dir/results"
    local n kind same_bad=0 all_bad=0 same_table=0 all_table=0
    for n in $(seq "$total"); do
      kind=$(sed -n "${n}p" "$runs" | cut -d' ' -f1)
      (ulimit -v "$qemu_memory_kb" && play "$qemu_seconds" "$n" "$qemu" "$runner") >"$dir/results/$n" 2>&1
      local same=0
      cmp -s "$out/native-results/$n" "$dir/results/$n" && same=1
      if [ "$same" = 0 ]; then
        ok=0
        {
          echo "$arch runner differs from the native one on: $(sed -n "${n}p" "$runs" | cut -d' ' -f2- | cut -c1-200)"
          diff "$out/native-results/$n" "$dir/results/$n" | head -20
        } >>"$dir/differences"
      fi
      case $kind in
        scenarios)
          scenarios=$(grep -E '^[0-9]+ passed, [0-9]+ failed$' "$dir/results/$n" || tail -n2 "$dir/results/$n" | head -n1)
          # As native is not enough here: every scenario must pass.
          if ! tail -n1 "$dir/results/$n" | grep -qx 'exit 0'; then
            ok=0
            { grep '^FAIL' "$dir/results/$n" || true; } | sed "s/^/$arch scenario: /" >>"$dir/differences"
          fi
          if [ "$same" = 1 ]; then scenarios+=", as native"; else scenarios+=", not as native"; fi
          ;;
        bad) all_bad=$((all_bad + 1)) same_bad=$((same_bad + same)) ;;
        table) all_table=$((all_table + 1)) same_table=$((same_table + same)) ;;
      esac
    done
    bad_line="$same_bad/$all_bad as native"
    table_line="$same_table/$all_table as native"
  fi
  printf '%s\t%s\t%s\t%s\t%s\t%s\n' "$arch" "$compiled" "$unit" "$scenarios" "$bad_line" "$table_line" >"$dir/summary"
  [ "$ok" = 1 ] && touch "$dir/passed"
  return 0
}

pids=()
for arch in "${arches[@]}"; do
  rm -f "$out/$arch/summary" "$out/$arch/passed"
  test_arch "$arch" &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid" || true; done

failed=0
{
  printf 'arch\tcompiled\tunit tests\tscenarios\tbad files\ttable cases\n'
  for arch in "${arches[@]}"; do
    if [ -f "$out/$arch/summary" ]; then cat "$out/$arch/summary"; else printf '%s\tno summary\n' "$arch"; fi
  done
} | awk -F'\t' '{ for (i = 1; i <= NF; ++i) { cell[NR, i] = $i; if (length($i) > width[i]) width[i] = length($i) } rows = NR; if (NF > cols) cols = NF }
  END { for (r = 1; r <= rows; ++r) { line = ""; for (i = 1; i <= cols; ++i) line = line sprintf("%-" width[i] + 2 "s", cell[r, i]); sub(/ +$/, "", line); print line } }'
for arch in "${arches[@]}"; do
  [ -f "$out/$arch/passed" ] || failed=1
  if [ -s "$out/$arch/differences" ]; then
    echo
    head -40 "$out/$arch/differences"
  fi
done
if [ "$failed" = 0 ]; then
  echo "test-cross: ${arches[*]}: every unit test passes, and the runner gives the native output and exit code on $total runs"
else
  echo "test-cross: failures above; the logs are in $out/ARCH/ (build.log, unit.log, results/, differences)"
fi
exit "$failed"
