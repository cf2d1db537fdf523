#!/usr/bin/env bash
# Fails, naming the files, when a source of ours differs from what its formatter makes of it:
# clang-format (.clang-format) for the C++, black (pyproject.toml) for the Python, Prettier
# (.prettierrc.json) for the JavaScript and CSS. With --fix, rewrites them instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/lib.sh"
ensure_lint_tools
cd "$root"
prettier="$root/tools/lint/node_modules/.bin/prettier"
mapfile -t sources < <(git ls-files '*.cpp' '*.hpp')
mapfile -t python < <(our_files python)
mapfile -t web < <(our_files javascript; our_files css)
if [ "${1:-}" = "--fix" ]; then
    clang-format -i "${sources[@]}"
    black --quiet "${python[@]}"
    "$prettier" --write --log-level warn "${web[@]}"
    exit 0
fi
status=0
echo "--- clang-format (${#sources[@]} files)"
clang-format --dry-run --Werror "${sources[@]}" || status=1
echo "--- black (${#python[@]} files)"
black --check --quiet "${python[@]}" || status=1
echo "--- prettier (${#web[@]} files)"
"$prettier" --check --log-level warn "${web[@]}" || status=1
[ "$status" -eq 0 ] || echo "check-format: scripts/check-format.sh --fix rewrites them" >&2
exit "$status"
