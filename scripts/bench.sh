#!/usr/bin/env bash
# Builds the micro-benchmarks in Release and runs them: medians of 10 repetitions, interleaved
# at random so drift on a busy machine spreads over all of them. Prints the table and the ratio
# of ComputeEstimate to its floor, the numbers docs/performance.md records.
#   extra arguments go to the benchmark binary (e.g. --benchmark_filter=Estimate)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/lib.sh"

ensure_packages "${BENCH_PACKAGES[@]}"
build="$root/build/bench"
cd "$root"
cmake --preset bench >/dev/null
cmake --build --preset bench -j "$(njobs)" --target velmuran_bench

out="$build/bench-results.txt"
"$build/bench/velmuran_bench" --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true --benchmark_time_unit=ns --benchmark_color=false "$@" | tee "$out"

# CPU time of the medians: column 4 of the console table.
awk '
    $1 ~ /_median$/ { name = $1; sub(/_median$/, "", name); cpu[name] = $4 }
    END {
        print ""
        printf "%-16s %14s %14s %8s\n", "case", "ComputeEstimate", "floor", "ratio"
        split("0:worked example,1:all six drinks", rows, ",")
        for (i = 1; i <= 2; i++) {
            split(rows[i], r, ":")
            e = cpu["BM_ComputeEstimate/" r[1]]; f = cpu["BM_Floor/" r[1]]
            if (e != "" && f != "")
                printf "%-16s %12.1f ns %11.1f ns %7.2fx\n", r[2], e, f, e / f
        }
    }' "$out"
