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

runs=${RUNS:-41}
ensure_packages cmake ninja-build g++-mingw-w64-x86-64-posix googletest wine wine64 librsvg2-bin imagemagick xvfb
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

WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/velmuran-wine-bench.XXXXXX")
export WINEPREFIX WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export LC_ALL=C.UTF-8
unset WAYLAND_DISPLAY
log=$(mktemp "${TMPDIR:-/tmp}/velmuran-wine-bench-log.XXXXXX")
xvfb_pid=
cleanup() {
    timeout 30 wineserver -k >/dev/null 2>&1 || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$WINEPREFIX" "$log"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

display_file=$(mktemp "${TMPDIR:-/tmp}/velmuran-xvfb.XXXXXX")
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
export DISPLAY=:$(tr -d '\n' <"$display_file")
rm -f "$display_file"

echo "Preparing a fresh Wine prefix on display $DISPLAY"
{
    timeout 600 wine wineboot -i &&
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f &&
        timeout 120 wineserver -w && wineserver -p && wine cmd /c exit
} </dev/null >"$log" 2>&1 || { cat "$log" >&2; exit 1; }

win() { printf 'Z:%s' "$(tr / '\\' <<<"$1")"; }
echo "velmuran.exe: $(stat -c %s "$program") bytes; floor: $(stat -c %s "$floor") bytes"
timeout 600 wine "$probe" "$runs" "$(win "$program")" "$(win "$floor")" | tr -d '\r'
