#!/usr/bin/env bash
# How long the web page takes until it is ready (its start state shown and "Berechnen"
# answering), against a floor page holding the same controls in plain HTML with the estimate in
# JavaScript: both in headless Chromium, in pairs in one run (tests/web/bench/ready.mjs). A
# benchmark, not a test; the figures go to docs/performance.md. Builds the site first.
#   web-bench.sh [PAIRS]   (default 30)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/lib.sh"

ensure_browser_test_tools
cd "$root"
cmake --preset web >/dev/null
cmake --build --preset web -j "$(njobs)"
cd tests/web
node bench/ready.mjs "${1:-30}"
