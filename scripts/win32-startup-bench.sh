#!/usr/bin/env bash
# Start-up of the Windows program under Wine against its floor (bench/win32: a bare Win32 window
# with the same controls and the same manifest): a probe starts each RUNS times (default 41),
# pair by pair in one run, alternating which goes first, and reports the median time from
# process start to the first shown top-level window and the median ratio of the pairs.
# Builds with the windows preset unless BUILD names a configured cross build folder.
#   [RUNS=41] [BUILD=build/windows] scripts/win32-startup-bench.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/lib.sh"
. "$root/scripts/wine-session.sh"

runs=${RUNS:-41}
ensure_packages "${WINDOWS_PACKAGES[@]}"
targets=(velmuran velmuran_win32_startup_floor velmuran_win32_startup_probe)
if [ -n "${BUILD:-}" ]; then
    build=$(cd "$BUILD" && pwd)
    cmake --build "$build" -j "$(njobs)" --target "${targets[@]}"
else
    build="$root/build/windows"
    (cd "$root" && cmake --preset windows >/dev/null && cmake --build --preset windows -j "$(njobs)" --target "${targets[@]}")
fi
program="$build/win32/app/velmuran.exe"
floor="$build/bench/win32/velmuran_win32_startup_floor.exe"
probe="$build/bench/win32/velmuran_win32_startup_probe.exe"

start_wine_session

win() { printf 'Z:%s' "$(tr / '\\' <<<"$1")"; }
echo "velmuran.exe: $(stat -c %s "$program") bytes; floor: $(stat -c %s "$floor") bytes"
timeout 600 wine "$probe" "$runs" "$(win "$program")" "$(win "$floor")" | tr -d '\r'
