#!/usr/bin/env bash
# The libFuzzer targets: each one replays its committed corpus, then fuzzes for a bounded time.
#   FUZZ_SECONDS   seconds per target (default 60)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/lib.sh"

ensure_packages "${FUZZ_PACKAGES[@]}"
build="$root/build/fuzz"
cd "$root"
cmake --preset fuzz
cmake --build --preset fuzz -j "$(njobs)"

seconds=${FUZZ_SECONDS:-60}
failed=0
for exe in "$build"/tests/fuzz/fuzz_*; do
    target=${exe##*/fuzz_}
    seeds="$root/tests/fuzz/corpus/$target"
    work="$build/run/$target"
    artifacts="$build/artifacts/$target"
    rm -rf "$work"
    mkdir -p "$work" "$artifacts"
    echo "--- fuzz_$target: ${seconds}s from $(find "$seeds" -mindepth 1 -maxdepth 1 | wc -l) seeds"
    # New inputs go to the scratch folder; the committed seeds are only read.
    if "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$artifacts/" "$work" "$seeds" >"$build/$target.log" 2>&1; then
        grep -E '^stat::(number_of_executed_units|new_units_added)' "$build/$target.log" | sed 's/^/    /'
    else
        echo "fuzz_$target FAILED; its log and the input that failed:" >&2
        tail -n 40 "$build/$target.log" >&2
        ls "$artifacts" >&2
        failed=1
    fi
done
exit "$failed"
