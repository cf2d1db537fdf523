#!/usr/bin/env bash
# The web page: the core's unit tests compiled by em++ and run under node, the site built and
# packed, its size against the budget, and the browser tests in Debian's Chromium, driven by
# puppeteer-core (tests/web): the site, the page's two windows and its two layouts.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/lib.sh"

ensure_browser_test_tools
echo "node $(node --version), npm $(npm --version), $(chromium --version 2>/dev/null)"
cd "$root"

echo "--- the core's unit tests in WebAssembly, under node"
cmake --preset web-test
cmake --build --preset web-test -j "$(njobs)"
ctest --preset web-test

echo "--- the site, build/web/site, and its archive"
cmake --preset web
cmake --build --preset web -j "$(njobs)"
cmake --build --preset web --target web_zip
# The entry-case table as the browser tests read it, written from C++.
cmake --build --preset web --target web_entry_cases
# Fails above 100 KB, the budget of a first visit.
bash tests/web/site-size.sh build/web/site

echo "--- the site in Chromium"
cd tests/web
node --test site.test.mjs windows.test.mjs layout.test.mjs startup.test.mjs versions.test.mjs touch.test.mjs appearance.test.mjs
