#!/usr/bin/env bash
# What a screen reader says: Orca, headless, hears real key presses on the Linux program and on
# the page in Firefox ESR, and a table of steps for each (tests/accessibility/steps) says what it
# must speak after each one.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/lib.sh"

ensure_packages "${ACCESSIBILITY_PACKAGES[@]}" "${WEB_PACKAGES[@]}" firefox-esr
cd "$root"
parallel_builds_and_tests
cmake --preset release
cmake --build --preset release --target velmuran
cmake --preset web
cmake --build --preset web --target velmuran_site

# Debian's Python, whose GObject bindings are installed, whatever python3 comes first on PATH.
echo "--- Orca and the Linux program"
/usr/bin/python3 tests/accessibility/run.py tests/accessibility/steps/qt.json \
    --program "$root/build/release/qt/app/velmuran"

echo "--- Orca and the page in Firefox ESR"
/usr/bin/python3 tests/accessibility/run.py tests/accessibility/steps/web.json --site "$root/build/web/site"
