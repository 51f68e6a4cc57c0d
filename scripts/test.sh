#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test; any sanitizer report fails the run.  Without arguments it
# also builds the libFuzzer harnesses with clang and runs each for 30 seconds
# (scripts/fuzz.sh).  Extra arguments go to ctest (for instance -R foundation
# to run one test program) and skip the fuzzing.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/ensure-packages.sh"
build="$top/build/test"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGM_SANITIZE=ON >/dev/null
cmake --build "$build" -j "$(nproc)"
if [ $# -eq 0 ]; then
  "$top/scripts/fuzz.sh" 30
fi
cd "$build"
ctest --output-on-failure -j "$(nproc)" "$@"
