#!/usr/bin/env bash
# The Windows program cross-compiled with MinGW-w64 (the "windows" preset), its installer made
# with wixl, and everything tested under Wine in a fresh prefix of its own, on a virtual X
# display: the unit tests, the real registry and program start, the windows driven in process,
# the real velmuran.exe end to end, what it imports, and the installer installed and removed.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/lib.sh"
. "$root/scripts/wine-session.sh"

ensure_packages "${WINDOWS_TEST_PACKAGES[@]}"
# Wine takes its ANSI code page from the locale: the system information end-to-end run reads the
# registry under a multi-byte one too (932, Japanese), from this locale.
ensure_locale ja_JP UTF-8
cd "$root"
parallel_builds_and_tests
start_wine_session
cmake --workflow --preset windows
