#!/usr/bin/env bash
# Start-up against the floor: builds the program and the floor window (bench/startup) in Release,
# starts each under Xvfb RUNS times (default 21), interleaved run by run and alternating which
# goes first, and reports the median time from start to the first map of the top-level window
# (from X's MapNotify) and the median peak resident memory (VmHWM), with the ratios; also the
# CPU time the main thread had used by the map, which drifts less on a busy machine.
#   --instructions   instead, count the instructions each one runs until its window is mapped,
#                    once each under callgrind: exact, and untouched by other work on the machine
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/lib.sh"

runs=${RUNS:-21}
instructions=0
[ "${1:-}" = "--instructions" ] && instructions=1
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
[ "$instructions" -eq 1 ] && ensure_packages valgrind
build="$root/build/startup"
(cd "$root" && cmake --preset startup >/dev/null \
    && cmake --build --preset startup -j "$(njobs)" --target velmuran velmuran_startup_floor velmuran_startup_probe)

tmp=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT

# Xvfb writes its display number to the pipe once it accepts clients.
mkfifo "$tmp/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb_pid=$!
read -r display <"$tmp/display"

export DISPLAY=":$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$tmp/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

probe="$build/bench/velmuran_startup_probe"
program="$build/qt/app/velmuran"
floor="$build/bench/velmuran_startup_floor"
measure() { # name binary; a start that could not be measured is tried again, twice at most
    local line
    for _ in 1 2 3; do
        if line=$("$probe" "$2"); then
            echo "$1 $line" >>"$tmp/results"
            return 0
        fi
    done
    return 1
}

if [ "$instructions" -eq 1 ]; then
    for name in program floor; do
        binary=$program
        [ "$name" = floor ] && binary=$floor
        "$probe" --settle-ms 0 valgrind --tool=callgrind --callgrind-out-file="$tmp/callgrind.$name" "$binary" >/dev/null 2>&1
        sed -n 's/^summary: //p' "$tmp/callgrind.$name" >"$tmp/ir.$name"
    done
    awk -v p="$(cat "$tmp/ir.program")" -v f="$(cat "$tmp/ir.floor")" \
        'BEGIN { printf "instructions to map: program %.1f M, floor %.1f M, ratio %.3fx\n", p / 1e6, f / 1e6, p / f }'
    exit 0
fi

# One unmeasured start of each fills the page cache and the font cache.
"$probe" "$program" >/dev/null
"$probe" "$floor" >/dev/null
: >"$tmp/results"
for ((i = 1; i <= runs; i++)); do
    if ((i % 2)); then
        measure program "$program"; measure floor "$floor"
    else
        measure floor "$floor"; measure program "$program"
    fi
done
cp "$tmp/results" "$build/startup-results.txt"

median() { # name field
    sed -n "s/^$1 .*$2=\([0-9.]*\).*/\1/p" "$tmp/results" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
pm=$(median program map_ms); fm=$(median floor map_ms)
pc=$(median program cpu_ms); fc=$(median floor cpu_ms)
ph=$(median program vmhwm_kb); fh=$(median floor vmhwm_kb)
echo
echo "runs: $runs each, interleaved"
printf '%-30s %12s %12s %8s %8s\n' "" program floor ratio target
awk -v p="$pm" -v f="$fm" 'BEGIN { printf "%-30s %9.1f ms %9.1f ms %7.3fx %8s\n", "median time to map", p, f, p / f, "1.10x" }'
awk -v p="$ph" -v f="$fh" 'BEGIN { printf "%-30s %9d kB %9d kB %7.3fx %8s\n", "median peak RSS (VmHWM)", p, f, p / f, "1.05x" }'
awk -v p="$pc" -v f="$fc" 'BEGIN { printf "%-30s %9.1f ms %9.1f ms %7.3fx %8s\n", "median main-thread CPU to map", p, f, p / f, "-" }'
