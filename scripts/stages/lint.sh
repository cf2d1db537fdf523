#!/usr/bin/env bash
# clang-tidy (.clang-tidy) and cppcheck (.cppcheck-suppressions) over our own sources: the program,
# its tests, benchmarks and fuzz targets, and the Windows and web front ends with their tests;
# the scripts, the Python, the JavaScript and the style sheet through shellcheck, flake8, ESLint
# and Stylelint (scripts/lint-scripts-and-styles.sh); and every source through its formatter,
# clang-format, black or Prettier (scripts/check-format.sh). Any finding fails the stage.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/lib.sh"

ensure_packages "${LINT_PACKAGES[@]}"

# Compile databases: from clang configures, the whole program with its tests, and the fuzz targets;
# from the cross builds, the Windows program with its tests (MinGW-w64) and the web page (em++).
build="$root/build/lint"
fuzzbuild="$root/build/lint-fuzz"
cd "$root"
cmake --preset lint >/dev/null
cmake --preset lint-fuzz >/dev/null
cmake --preset windows >/dev/null
cmake --preset web >/dev/null
compile_db() { python3 "$root/scripts/compile_db.py" "$@"; }

# Qt's generated sources (moc, uic, rcc) must exist: clang-tidy reads the files that include them,
# and cppcheck refuses a compile database naming a file that is missing. Generating them builds
# the libraries the windows link, but not the windows, the program or the tests.
cmake --build "$build" -j "$(njobs)" --target autogen
mapfile -t generated < <(compile_db files "$build/compile_commands.json" | while read -r f; do [ -e "$f" ] || echo "$f"; done)
if [ ${#generated[@]} -gt 0 ]; then
    ninja -C "$build" "${generated[@]}"
fi
# The web module includes the stamp of the prerendered window, which drawing it makes (em++, node).
cmake --build "$root/build/web" --target velmuran_web_window

# Our sources and headers; generated files in the build folders are not ours to restyle.
ours="^$root/(bench|core|qt|web|win32|tests)/"

# The cross builds' databases name MinGW's g++ and em++; clang-tidy needs clang++ told their target
# and system headers. Of their files only the front ends' are new: the core and its unit tests are
# linted in the clang build.
windows="$root/build/lint-windows"
web="$root/build/lint-web"
# libstdc++ as the posix g++ has it: clang alone would take the host's.
mapfile -t mingw_cxx < <(x86_64-w64-mingw32-g++-posix -E -x c++ -v /dev/null 2>&1 | sed -n 's|^ \(/.*/include/c++.*\)$|\1|p')
[ ${#mingw_cxx[@]} -gt 0 ] || { echo "lint: no C++ headers of x86_64-w64-mingw32-g++-posix" >&2; exit 1; }
compile_db clang "$root/build/windows/compile_commands.json" "$windows/compile_commands.json" \
    "^$root/(win32|tests/win32|bench/win32)/.*\.cpp$" \
    --target=x86_64-w64-mingw32 --sysroot=/usr/x86_64-w64-mingw32 -nostdinc++ "${mingw_cxx[@]/#/-isystem}"
# em++ prints the target, sysroot and defines it compiles with.
em_output=$(em++ --cflags)
read -r -a em_cflags <<<"$em_output"
compile_db clang "$root/build/web/compile_commands.json" "$web/compile_commands.json" \
    "^$root/(web|tests/web)/.*\.cpp$" "${em_cflags[@]}"

status=0
# lint <folder of a compile database> <regex of the files for clang-tidy> [cppcheck options]
lint() {
    echo "--- clang-tidy ($1)"
    run-clang-tidy -quiet -p "$1" -j "$(njobs)" -header-filter="$ours" "$2" >"$1/clang-tidy.log" 2>&1 || status=1
    # Only the findings: the counts of suppressed warnings in system headers are noise.
    grep -E '(warning|error): ' "$1/clang-tidy.log" || true

    echo "--- cppcheck ($1)"
    cppcheck --project="$1/compile_commands.json" -i "$root/build" "${@:3}" --std=c++20 \
        --enable=warning,performance,portability,style --inline-suppr \
        --suppressions-list="$root/.cppcheck-suppressions" --error-exitcode=1 -q -j "$(njobs)" || status=1
}
lint "$build" "$ours" --library=qt --library=googletest
# The fuzz build compiles the libraries again; of its sources only the fuzz targets are new.
# cppcheck matches its filter against paths that may be relative, hence the file name pattern.
lint "$fuzzbuild" "^$root/tests/fuzz/" --library=qt --library=googletest --file-filter='*_fuzz.cpp'
lint "$windows" "$ours" --platform=win64 -D_WIN32 -DUNICODE --library=windows --library=googletest
# WebAssembly's int, long and pointers are 32 bits wide.
lint "$web" "$ours" --platform=unix32 -D__EMSCRIPTEN__ --library=emscripten
# The scripts, the JavaScript and the style sheet.
bash "$root/scripts/lint-scripts-and-styles.sh" || status=1
# The sources' style (.clang-format, .prettierrc.json).
bash "$root/scripts/check-format.sh" || status=1
[ "$status" -eq 0 ] && echo "lint: clean"
exit "$status"
