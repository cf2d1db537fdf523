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

parallel_builds_and_tests

echo "--- the core's unit tests in WebAssembly, under node"
cmake --workflow --preset web-test

# The site in build/web/site and its archive, then its tests (tests/web/CMakeLists.txt): its size
# against the budget, the Chromium suite, and the shared cases in Firefox and WebKit with
# Firefox's own Alt keys.
echo "--- the site and its tests"
cmake --workflow --preset web
