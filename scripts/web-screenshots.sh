#!/usr/bin/env bash
# Pictures of the web page for people to look at, from headless Chromium in German: the page at
# 1920 x 1080 with the worked example's message box open, the main window on a phone (360 CSS
# px), on a phone turned sideways (844 x 390, by touch) and in dark mode, into docs/web-desktop.png, web-phone.png, web-phone-sideways.png and
# web-dark.png (or the folder given). Builds the site first.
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
echo "written: $out/web-desktop.png $out/web-phone.png $out/web-phone-sideways.png $out/web-dark.png"
