#!/usr/bin/env bash
# The web page: the core's unit tests compiled by em++ and run under node, the site built and
# packed, its size against the budget, and the browser tests in Debian's Chromium, driven by
# puppeteer-core (tests/web): the site, the page's two windows and its two layouts.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/lib.sh"

ensure_packages "${WEB_PACKAGES[@]}" "${WEB_TEST_PACKAGES[@]}"
# Debian 12 has node and npm as two packages, nodejs and npm. A node installed from elsewhere
# (nodesource's, say, which replaces the nodejs package) brings its own npm, and Debian's npm
# package would conflict with it: npm is installed only when there is none.
if ! command -v npm >/dev/null; then
    ensure_packages nodejs npm
fi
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
# Exactly the locked versions; no package has an install script, and none may run one.
npm ci --ignore-scripts --no-audit --no-fund
node --test site.test.mjs windows.test.mjs layout.test.mjs
