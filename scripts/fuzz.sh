#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang into build-fuzz/ and runs each for a bounded
# time, starting from the seeds under fuzz/corpus/<target>/.
#   scripts/fuzz.sh           60 s per target (FUZZ_SECONDS to change), corpus kept in build-fuzz/
#   scripts/fuzz.sh --short   a few seconds per target, as part of make test; leaves no corpus
# A broken property or a sanitizer report fails the run; the input is kept in build-fuzz/crashes/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-60}
short=no
if [ "${1:-}" = --short ]; then
  short=yes
  seconds=${FUZZ_SECONDS:-4}
fi
targets=(text_to_float money_text scenario_script scenario_run extended best_games)

cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz --parallel "$(nproc)" >/dev/null

mkdir -p build-fuzz/crashes build-fuzz/logs
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

pids=()
for t in "${targets[@]}"; do
  if [ "$short" = yes ]; then corpus="$work/$t"; else corpus="build-fuzz/corpus/$t"; fi
  mkdir -p "$corpus"
  options=(-max_len=1024)
  # Scenario files are read one line at a time, and the fuzz target gives the runner small bounds on
  # their work, so long files cost little.
  case $t in scenario_*) options=(-max_len=65536 -dict=fuzz/scenario.dict) ;; esac
  # New inputs go to the first directory only: the committed seeds stay as they are.
  ./build-fuzz/fuzz_"$t" "$corpus" "fuzz/corpus/$t" "${options[@]}" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/crashes/$t-" >"build-fuzz/logs/$t.log" 2>&1 &
  pids+=($!)
done

failed=0
faults=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "build-fuzz/logs/$t.log")
    echo "fuzz $t: ${runs:-?} inputs in ${seconds} s, no fault"
  else
    failed=1
    faults=$((faults + 1))
    echo "fuzz $t: FAULT (log build-fuzz/logs/$t.log)"
    grep -E 'property broken|ERROR: |runtime error|Test unit written' "build-fuzz/logs/$t.log" | head -5
  fi
done
echo "fuzz: $((${#targets[@]} - faults)) passed, $faults failed"
exit "$failed"
