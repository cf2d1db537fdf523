#!/usr/bin/env bash
# The toolkit-free parts cross-compiled for Windows with MinGW-w64 and tested under Wine in a
# fresh prefix of their own: the unit tests, the real registry and program start, and the
# system information launcher end to end.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/lib.sh"

ensure_packages cmake ninja-build g++-mingw-w64-x86-64-posix googletest wine wine64
build="$root/build/windows"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DVELMURAN_GUI=OFF -DVELMURAN_GTEST_SOURCE_DIR=/usr/src/googletest
cmake --build "$build" -j "$(njobs)"

# Never the user's own prefix. Quiet, no prompts to install Mono or Gecko, no windows needed.
WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/velmuran-wine.XXXXXX")
export WINEPREFIX WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Wine derives its ANSI code page from the locale; this one gives Windows-1252.
export LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY

wine_log=$(mktemp "${TMPDIR:-/tmp}/velmuran-wine-log.XXXXXX")
cleanup() {
    timeout 30 wineserver -k >/dev/null 2>&1 || true
    rm -rf "$WINEPREFIX" "$wine_log"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Wine's own chatter goes to a file (a pipe would be held open by its background services) and
# is shown only when something goes wrong.
quietly() {
    if ! "$@" </dev/null >"$wine_log" 2>&1; then
        echo "failed: $*" >&2
        cat "$wine_log" >&2
        return 1
    fi
}

echo "Preparing a fresh Wine prefix in $WINEPREFIX"
quietly timeout 600 wine wineboot -i
quietly timeout 120 wineserver -w
# One server for all the short runs that follow; the cleanup above ends it. Wine's background
# services start with the first program; start them here, away from the pipes through which
# ctest reads a test's output and waits for its end.
wineserver -p
quietly timeout 120 wine cmd /c exit

ctest --test-dir "$build" --output-on-failure --timeout 120 -j "$(njobs)"
