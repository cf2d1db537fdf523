#!/usr/bin/env bash
# Fails, naming the files, when a C++ source of ours differs from what clang-format makes of it
# (.clang-format). With --fix, rewrites them instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
mapfile -t sources < <(git ls-files '*.cpp' '*.hpp')
if [ "${1:-}" = "--fix" ]; then
    clang-format -i "${sources[@]}"
    exit 0
fi
echo "--- clang-format (${#sources[@]} files)"
clang-format --dry-run --Werror "${sources[@]}"
