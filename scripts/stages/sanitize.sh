#!/usr/bin/env bash
# The whole test suite, window tests included, built with clang under AddressSanitizer,
# LeakSanitizer and UndefinedBehaviorSanitizer (the options are the sanitize test preset's). Any
# report ends the test with a failure. No suppressions: neither our code nor the libraries the
# tests load have needed one.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/lib.sh"

ensure_packages "${SANITIZE_PACKAGES[@]}"
cd "$root"
parallel_builds_and_tests
cmake --workflow --preset sanitize
