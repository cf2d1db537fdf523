// One engine for a suite of tests: the site served, the engine started once, and `open()` giving
// a fresh page in a language and a viewport with the program's window shown. The shared cases
// run on it in every engine; the Chromium suites on withChromium, the same harness.
import { after, before } from 'node:test';
import { Started, serveSite } from '../support.mjs';
import { chromium, firefox } from './puppeteer.mjs';
import { webkit } from './webkit.mjs';

const Engines = { chromium, firefox, webkit };

export const Viewports = {
    desktop: { width: 800, height: 600 },
    phone: { width: 360, height: 740, touch: true },
};

// `options` go to the engine as it starts (Chromium's: puppeteer.mjs).
export function withEngine(name, options) {
    const state = { name };
    before(async () => {
        state.site = await serveSite();
        state.engine = await Engines[name](options);
    });
    after(async () => {
        await state.page?.close().catch(() => {});
        await state.engine?.close();
        await state.site?.close();
    });
    // `url` is another copy of the site, served by the case itself.
    // A fresh page with the site loaded, whether or not its program starts.
    const load = async (language = 'de-DE', viewport = Viewports.desktop, url = state.site.url) => {
        await state.page?.close();
        state.page = await state.engine.page(language, viewport);
        await state.page.goto(url);
        return state.page;
    };
    state.load = load;
    state.open = async (language = 'de-DE', viewport = Viewports.desktop, url = state.site.url) => {
        const page = await load(language, viewport, url);
        await page.waitFor(Started);
        return page;
    };
    return state;
}

// Chromium alone, for what only its protocol reaches (touch emulation, request interception,
// browser contexts, its accessibility tree, the net log): withEngine's suite, with Puppeteer's own
// page from `open()` and `load()`, and Chromium itself as `engine.browser`. Call it before the
// suite's own before hooks, which then find both.
export function withChromium(options) {
    const state = withEngine('chromium', options);
    const { load, open } = state;
    state.load = async (...args) => (await load(...args)).puppeteer;
    state.open = async (...args) => (await open(...args)).puppeteer;
    return state;
}
