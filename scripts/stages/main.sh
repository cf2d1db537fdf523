#!/usr/bin/env bash
# The program, its unit tests and its window tests (offscreen).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/lib.sh"

ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cd "$root"
parallel_builds_and_tests
cmake --workflow --preset main
