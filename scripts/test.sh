#!/usr/bin/env bash
# Every test, headless: unit tests, scenarios, window tests (offscreen, or a private Xvfb through
# xvfb-run -a where a test needs a real X server), and the checks of the installed files.
set -euo pipefail
cd "$(dirname "$0")/.."
# The C++ files as .clang-format lays them out.
bash scripts/check-format.sh
export QT_QPA_PLATFORM=offscreen
# The tests read the design's Polish texts whatever the machine's language; the tests of other
# languages set their own. LANGUAGE picks only the texts, not the decimal separator.
export LANGUAGE=pl
ctest --test-dir build --output-on-failure -j "$(nproc)"
# A few seconds of each fuzz target from its committed seeds.
bash scripts/fuzz.sh --short
# The browser edition: the scenario runner in WebAssembly and the stories in Chromium.
bash scripts/test-web.sh
