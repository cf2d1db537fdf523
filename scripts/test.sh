#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Exits non-zero on any failure.
#   --quick   only the main build and its tests (skips the slower stages)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/lib.sh"

quick=0
for arg in "$@"; do
    case "$arg" in
        --quick) quick=1 ;;
        *) echo "unknown option: $arg" >&2; exit 2 ;;
    esac
done

# Each stage is a script in scripts/stages; the main one always runs.
stages=(main)
if [ "$quick" -eq 0 ]; then
    stages+=(windows package wayland sanitize fuzz lint web accessibility release)
fi

passed=0
failed=0
for stage in "${stages[@]}"; do
    echo "=== stage: $stage ==="
    if bash "$root/scripts/stages/$stage.sh"; then
        passed=$((passed + 1))
    else
        echo "=== stage $stage FAILED ===" >&2
        failed=$((failed + 1))
    fi
done

echo "stages: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
