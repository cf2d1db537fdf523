#!/usr/bin/env bash
# Pictures of the web page for people to look at, from headless Chromium in German: the main
# window at a desktop width and on a phone (360 CSS px), into docs/web-desktop.png and
# docs/web-phone.png (or the folder given). Builds the site first.
#   web-screenshots.sh [OUT_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/lib.sh"
out=$(cd "${1:-$root/docs}" && pwd)

ensure_browser_test_tools
cd "$root"
cmake --preset web >/dev/null
cmake --build --preset web -j "$(njobs)"
cd tests/web
node screenshots.mjs "$out"
echo "written: $out/web-desktop.png $out/web-phone.png"
