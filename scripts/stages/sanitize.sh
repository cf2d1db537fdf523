#!/usr/bin/env bash
# The whole test suite, window tests included, built with clang under AddressSanitizer,
# LeakSanitizer and UndefinedBehaviorSanitizer. Any report ends the test with a failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/lib.sh"

ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${CLANG_PACKAGES[@]}"
cd "$root"
cmake --preset sanitize
cmake --build --preset sanitize -j "$(njobs)"

# No suppressions: neither our code nor the libraries the tests load have needed one.
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --preset sanitize -j "$(njobs)"
