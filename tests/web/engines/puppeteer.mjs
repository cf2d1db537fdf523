// Chromium and Firefox, both driven by puppeteer-core: Chromium over its DevTools protocol,
// Firefox over WebDriver BiDi. Only the language, the viewport and the accessible name differ.
import puppeteer from 'puppeteer-core';
import { launchBrowser, pageInLanguage } from '../support.mjs';
import { EnginePage } from './page.mjs';

class PuppeteerPage extends EnginePage {
    // Puppeteer's own page, for the Chromium suites that reach past what every engine can do.
    puppeteer;

    constructor(engine, page, accessible) {
        super(engine);
        this.puppeteer = page;
        this.accessible = (selector, expected) => accessible(page, selector, expected);
        // Puppeteer types characters it has no key for as text input, as a keyboard layout would.
        this.keyboard.type = (text) => page.keyboard.type(text);
    }

    async goto(url) {
        // Pasting reads the clipboard the test writes; Chromium asks for leave, Firefox has
        // nothing to grant.
        if (this.engine === 'chromium') {
            await this.puppeteer
                .browserContext()
                .overridePermissions(new URL(url).origin, [
                    'clipboard-read',
                    'clipboard-write',
                    'clipboard-sanitized-write',
                ]);
        }
        return this.puppeteer.goto(url);
    }

    reload() {
        return this.puppeteer.reload();
    }

    close() {
        return this.puppeteer.close();
    }

    evaluate(fn, ...args) {
        return this.puppeteer.evaluate(fn, ...args);
    }

    click(selector) {
        return this.puppeteer.click(selector);
    }

    async keys(steps) {
        // Puppeteer over BiDi knows the space bar by its character only.
        const key = (name) => (name === 'Space' ? ' ' : name);
        for (const step of steps) {
            if (step.down) await this.puppeteer.keyboard.down(key(step.down));
            else await this.puppeteer.keyboard.up(key(step.up));
        }
    }

    screenshot() {
        return this.puppeteer.screenshot();
    }
}

// Chromium's accessibility tree, as a screen reader gets it.
async function chromiumAccessible(page, selector) {
    const node = await page.accessibility.snapshot({ root: await page.$(selector), interestingOnly: false });
    return { name: node?.name ?? null, role: node?.role ?? null };
}

// Firefox answers no name for an element, but finds elements by name and role in its
// accessibility tree (BiDi's accessibility locator): the expected name and role are the element's
// if they find it.
async function firefoxAccessible(page, selector, expected) {
    const element = await page.$(selector);
    const quoted = (text) => `"${text.replace(/["\\]/g, '\\$&')}"`;
    const finds = async (query) => {
        for (const found of await page.$$(`::-p-aria(${query})`)) {
            if (await found.evaluate((a, b) => a === b, element)) return true;
        }
        return false;
    };
    if (await finds(`[name=${quoted(expected.name)}][role=${quoted(expected.role)}]`)) return expected;
    return {
        name: (await finds(`[name=${quoted(expected.name)}]`)) ? expected.name : `not ${quoted(expected.name)}`,
        role: (await finds(`[role=${quoted(expected.role)}]`)) ? expected.role : `not ${quoted(expected.role)}`,
    };
}

// Touch is Chromium's emulation; Firefox's BiDi has none, so there a phone is its width alone.
function viewportOf({ width, height, touch = false }, emulatesTouch) {
    return touch && emulatesTouch
        ? { width, height, deviceScaleFactor: 2, isMobile: true, hasTouch: true }
        : { width, height, deviceScaleFactor: 1 };
}

// `options` are launchBrowser's; without a net log unless asked for.
export async function chromium({ netLog = false, preferences } = {}) {
    const launched = await launchBrowser({ netLog, preferences });
    return {
        name: 'chromium',
        browser: launched.browser,
        async page(language, viewport) {
            const page = await pageInLanguage(launched.browser, language);
            await page.setViewport(viewportOf(viewport, true));
            return Object.assign(new PuppeteerPage('chromium', page, chromiumAccessible), { viewport });
        },
        // The requests of the net log, if there is one (launchBrowser).
        close: () => launched.close(),
    };
}

// Firefox takes its language from its preferences when it starts: one browser per language.
// `preferences` go into each one's profile as well (about:config's names).
export async function firefox({ preferences = {} } = {}) {
    const browsers = new Map();
    const launch = (language) =>
        puppeteer.launch({
            browser: 'firefox',
            executablePath: process.env.FIREFOX ?? '/usr/bin/firefox-esr',
            headless: true,
            extraPrefsFirefox: {
                'intl.accept_languages': `${language},${language.split('-')[0]}`,
                'intl.locale.requested': language,
                ...preferences,
            },
        });
    return {
        name: 'firefox',
        async page(language, viewport) {
            if (!browsers.has(language)) browsers.set(language, launch(language));
            const page = await (await browsers.get(language)).newPage();
            await page.setViewport(viewportOf(viewport, false));
            return Object.assign(new PuppeteerPage('firefox', page, firefoxAccessible), { viewport });
        },
        async close() {
            for (const browser of browsers.values()) await (await browser).close();
        },
    };
}
