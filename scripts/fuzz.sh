#!/usr/bin/env bash
# Builds the libFuzzer harnesses of tests/fuzz with clang (a configuration of
# its own in build/fuzz) and runs each for a while, all at once; any crash,
# leak, sanitizer report or time-out fails the run.  The time-out of one
# input is far above any machine's time (five minutes): it catches a hang,
# never a slow machine; the harnesses bound the work an input can ask for.  The inputs a harness
# finds are kept in build/fuzz/corpus/<harness> for the next run; the seeds in
# tests/fuzz/seeds/<harness>, where a harness has them, are read as well, and
# tests/fuzz/dicts/<harness>.dict is its dictionary where there is one.
#   scripts/fuzz.sh [SECONDS]     (default 30 seconds a harness)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
build="$top/build/fuzz"
CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGM_FUZZ=ON -DGM_BENCH=OFF >/dev/null
harnesses=$(cd "$top/tests/fuzz" && ls fuzz_*.cpp | sed 's/\.cpp$//')
# shellcheck disable=SC2086
cmake --build "$build" -j "$(nproc)" --target $harnesses
# fontconfig's live patterns look leaked to the per-input leak check
# (tests/fuzz/lsan.supp says why).
export LSAN_OPTIONS="suppressions=$top/tests/fuzz/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
failed=0
pids=()
for h in $harnesses; do
  mkdir -p "$build/corpus/$h" "$build/artifacts/$h"
  ( cd "$build/artifacts/$h" &&
    "$build/tests/fuzz/$h" -max_total_time="$seconds" -timeout=300 -rss_limit_mb=2048 -print_final_stats=0 \
      $(ls "$top/tests/fuzz/dicts/$h.dict" 2>/dev/null | sed 's/^/-dict=/') \
      "$build/corpus/$h" $(ls -d "$top/tests/fuzz/seeds/$h" 2>/dev/null) >"$build/$h.log" 2>&1 ) &
  pids+=("$!:$h")
done
for entry in "${pids[@]}"; do
  pid=${entry%%:*}
  h=${entry#*:}
  if wait "$pid"; then
    echo "fuzz $h: ${seconds} s, no fault"
  else
    echo "fuzz $h: FAILED (log below, inputs in $build/artifacts/$h)"
    tail -40 "$build/$h.log"
    failed=1
  fi
done
exit $failed
