// One engine for a suite of shared cases: the site served, the engine started once, and
// `open()` giving a fresh page in a language and a viewport with the program's window shown.
import { after, before } from 'node:test';
import { Started, serveSite } from '../support.mjs';
import { chromium, firefox } from './puppeteer.mjs';
import { webkit } from './webkit.mjs';

const Engines = { chromium, firefox, webkit };

export const Viewports = {
    desktop: { width: 800, height: 600 },
    phone: { width: 360, height: 740, touch: true },
};

export function withEngine(name) {
    const state = { name };
    before(async () => {
        state.site = await serveSite();
        state.engine = await Engines[name]();
    });
    after(async () => {
        await state.page?.close().catch(() => {});
        await state.engine?.close();
        await state.site?.close();
    });
    // `url` is another copy of the site, served by the case itself.
    // A fresh page with the site loaded, whether or not its program starts.
    state.load = async (language = 'de-DE', viewport = Viewports.desktop, url = state.site.url) => {
        await state.page?.close();
        state.page = await state.engine.page(language, viewport);
        await state.page.goto(url);
        return state.page;
    };
    state.open = async (language = 'de-DE', viewport = Viewports.desktop, url = state.site.url) => {
        const page = await state.load(language, viewport, url);
        await page.waitFor(Started);
        return page;
    };
    return state;
}
