#!/usr/bin/env bash
# The program, its unit tests and its window tests (offscreen).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/lib.sh"

ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cd "$root"
cmake --preset test
cmake --build --preset test -j "$(njobs)"
ctest --preset test -j "$(njobs)"
