// ESLint's recommended rules over the page's JavaScript, its build tools and the web tests, each
// with the globals of where it runs (scripts/lint-scripts-and-styles.sh passes the files, from the top
// folder, which the paths here start from). The .js and .mjs files are ES modules where not said.
import js from '@eslint/js';
import globals from 'globals';

// The libraries linked into the module with --js-library: Emscripten's library compiler runs
// them with its functions in scope, and each of their "$name" entries is a global of the module.
const emscriptenLibrary = {
    mergeInto: 'readonly',
    autoAddDeps: 'readonly',
    LibraryManager: 'readonly',
    HEAPU8: 'readonly',
    HEAPU16: 'readonly',
    dom: 'readonly',
    language: 'readonly',
    // The module's exports that the page's side of the bridge calls (web/dom/dom.cpp).
    _velmuran_buffer: 'readonly',
    _velmuran_event: 'readonly',
    _velmuran_settle: 'readonly',
    _velmuran_forget: 'readonly',
};

export default [
    js.configs.recommended,
    {
        files: ['web/dom/*.js', 'web/app/prerender.js'],
        languageOptions: { sourceType: 'script', globals: { ...globals.browser, ...emscriptenLibrary } },
    },
    // Run under node by web/tools/prerender.mjs, which sets up prerendered() first.
    {
        files: ['web/app/prerender.js'],
        languageOptions: { globals: { prerendered: 'readonly' } },
    },
    // Put at the end of Emscripten's loader, an ES module, whose factory it calls.
    {
        files: ['web/app/app.js'],
        languageOptions: { globals: { ...globals.browser, createVelmuran: 'readonly' } },
    },
    {
        files: ['web/site/sw.js.in'],
        languageOptions: { sourceType: 'script', globals: globals.serviceworker },
    },
    {
        files: ['web/tools/*.mjs', 'tools/lint/*.mjs'],
        languageOptions: { globals: globals.node },
    },
    // The tests run under node and hand functions to the page, which run there.
    {
        files: ['tests/web/**/*.mjs'],
        languageOptions: { globals: { ...globals.node, ...globals.browser } },
    },
    // The start-up benchmark's page without the module, a classic script in the browser.
    {
        files: ['tests/web/bench/floor.js'],
        languageOptions: { sourceType: 'script', globals: globals.browser },
    },
];
