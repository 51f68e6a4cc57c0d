#!/usr/bin/env bash
# Builds Gridmoor (optimised) and starts it.  Arguments go to the program,
# for instance a workbook to open.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/ensure-packages.sh"
cmake -S "$top" -B "$top/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGM_SANITIZE=OFF >/dev/null
cmake --build "$top/build/release" --target gridmoor
exec "$top/build/release/gridmoor" "$@"
