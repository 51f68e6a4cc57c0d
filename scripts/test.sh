#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test; any sanitizer report fails the run.  Without arguments it
# also builds the libFuzzer harnesses with clang and runs each for 30 seconds
# (scripts/fuzz.sh).  Then it builds the optimised program users run
# (build/release, the build of scripts/run.sh) and runs every test on that
# build too.  Extra arguments go to both ctest runs (for instance
# -R foundation to run one test program) and skip the fuzzing.  The run
# fails when either build's tests fail; its last lines are the closing lines
# of both ctest runs, a failing one last.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/ensure-packages.sh"
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

# Runs ctest in a build folder with the script's arguments, its output
# shown as it comes and kept in $logs/<name>.log; the status is ctest's.
run_ctest() {
  local build=$1 name=$2
  shift 2
  (cd "$build" && ctest --output-on-failure -j "$(nproc)" "$@") 2>&1 | tee "$logs/$name.log"
  return "${PIPESTATUS[0]}"
}

# ctest's closing lines of one run: from its count of passed tests on.
summary() {
  echo "== the tests of build/$1 =="
  sed -n '/tests passed, .* tests failed out of/,$p' "$logs/$1.log"
}

build="$top/build/test"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGM_SANITIZE=ON >/dev/null
cmake --build "$build" -j "$(nproc)"
fuzzed=0
if [ $# -eq 0 ]; then
  "$top/scripts/fuzz.sh" 30 || fuzzed=$?
fi
tested=0
run_ctest "$build" test "$@" || tested=$?

release="$top/build/release"
# The benchmarks are built (and so checked) in the sanitizer build above;
# the optimised tree needs only the program and its tests.
cmake -S "$top" -B "$release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGM_SANITIZE=OFF -DGM_BENCH=OFF >/dev/null
cmake --build "$release" -j "$(nproc)"
released=0
run_ctest "$release" release "$@" || released=$?

echo
if [ "$fuzzed" -ne 0 ]; then
  echo "The fuzz harnesses found a fault (scripts/fuzz.sh's report above)."
fi
if [ "$tested" -eq 0 ]; then
  summary test
  summary release
else
  summary release
  summary test
fi
[ "$fuzzed" -eq 0 ] && [ "$tested" -eq 0 ] && [ "$released" -eq 0 ]
