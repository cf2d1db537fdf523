#!/usr/bin/env bash
# The web page: the core's unit tests compiled by em++ and run under node, the site built and
# packed, its size against the budget, and the browser tests (tests/web): in Debian's Chromium,
# driven by puppeteer-core, the site, the page's two windows and its two layouts; and the cases
# every engine runs (tests/web/cases) in Chromium, in Firefox ESR (puppeteer-core over WebDriver
# BiDi) and in WebKitGTK (WebKitWebDriver with MiniBrowser, on an Xvfb of its own).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/lib.sh"

ensure_browser_test_tools
echo "node $(node --version), npm $(npm --version), $(chromium --version 2>/dev/null)," \
    "$(firefox-esr --version 2>/dev/null), WebKitGTK $(dpkg-query -W -f='${Version}' libwebkit2gtk-4.1-0)"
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
# The lists of test files are package.json's.
npm run --silent test:chromium

echo "--- the shared cases in Firefox and WebKit, and Firefox's own Alt keys"
npm run --silent test:engines
