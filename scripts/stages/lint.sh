#!/usr/bin/env bash
# clang-tidy (.clang-tidy) and cppcheck (.cppcheck-suppressions) over our own sources: the program,
# its tests, benchmarks and fuzz targets. Any finding fails the stage.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/lib.sh"

ensure_packages "${LINT_PACKAGES[@]}"

# Compile databases from clang configures: the whole program with its tests, and the fuzz targets.
build="$root/build/lint"
fuzzbuild="$root/build/lint-fuzz"
cd "$root"
cmake --preset lint >/dev/null
cmake --preset lint-fuzz >/dev/null
# Qt's generated sources (moc, uic, rcc) must exist: clang-tidy reads the files that include them,
# and cppcheck refuses a compile database naming a file that is missing. Generating them builds
# the libraries the windows link, but not the windows, the program or the tests.
mapfile -t autogen < <(ninja -C "$build" -t targets all | sed -n 's/^\([^:]*_autogen\): phony$/\1/p' | sort -u)
if [ ${#autogen[@]} -gt 0 ]; then
    cmake --build "$build" -j "$(njobs)" --target "${autogen[@]}"
fi
mapfile -t generated < <(sed -n 's/^ *"file": "\(.*\)",\?$/\1/p' "$build/compile_commands.json" | while read -r f; do [ -e "$f" ] || echo "$f"; done)
if [ ${#generated[@]} -gt 0 ]; then
    ninja -C "$build" "${generated[@]}"
fi

# Our sources and headers; generated files in the build folders are not ours to restyle.
ours="^$root/(bench|core|qt|win32|tests)/"
status=0
# lint <build folder> <regex of the files for clang-tidy> [cppcheck options that pick the files]
lint() {
    echo "--- clang-tidy ($1)"
    run-clang-tidy -quiet -p "$1" -j "$(njobs)" -header-filter="$ours" "$2" >"$1/clang-tidy.log" 2>&1 || status=1
    # Only the findings: the counts of suppressed warnings in system headers are noise.
    grep -E '(warning|error): ' "$1/clang-tidy.log" || true

    echo "--- cppcheck ($1)"
    cppcheck --project="$1/compile_commands.json" -i "$root/build" "${@:3}" --std=c++20 \
        --library=qt --library=googletest --enable=warning,performance,portability,style --inline-suppr \
        --suppressions-list="$root/.cppcheck-suppressions" --error-exitcode=1 -q -j "$(njobs)" || status=1
}
lint "$build" "$ours"
# The fuzz build compiles the libraries again; of its sources only the fuzz targets are new.
# cppcheck matches its filter against paths that may be relative, hence the file name pattern.
lint "$fuzzbuild" "^$root/tests/fuzz/" --file-filter='*_fuzz.cpp'
[ "$status" -eq 0 ] && echo "lint: clean"
exit "$status"
