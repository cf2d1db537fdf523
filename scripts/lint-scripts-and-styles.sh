#!/usr/bin/env bash
# The linters of everything that is not C++: shellcheck (.shellcheckrc) over every shell script,
# flake8 (.flake8) over the Python, ESLint's recommended rules (tools/lint/eslint.config.mjs) over
# the JavaScript, Stylelint's standard ones (tools/lint/stylelint.config.mjs) over the style
# sheet. Any finding fails. Run by the lint stage; the formatters are scripts/check-format.sh's.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/lib.sh"
ensure_lint_tools
cd "$root"
bin="$root/tools/lint/node_modules/.bin"

status=0
mapfile -t scripts < <(our_files shell)
echo "--- shellcheck (${#scripts[@]} files)"
shellcheck "${scripts[@]}" || status=1

mapfile -t python < <(our_files python)
echo "--- flake8 (${#python[@]} files)"
flake8 "${python[@]}" || status=1

mapfile -t javascript < <(our_files javascript)
echo "--- eslint (${#javascript[@]} files)"
"$bin/eslint" --config tools/lint/eslint.config.mjs --max-warnings 0 "${javascript[@]}" || status=1

mapfile -t css < <(our_files css)
echo "--- stylelint (${#css[@]} files)"
"$bin/stylelint" --config tools/lint/stylelint.config.mjs --max-warnings 0 "${css[@]}" || status=1
exit "$status"
