// The estimate in Chromium with a browser language that is no language tag ("C", as WebKitGTK
// reports under the C.UTF-8 locale) or none at all: the period, and never a dead "Berechnen".
// Chromium's language is set only to tags, so navigator.language is overridden in the page.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { withChromium } from './engines/index.mjs';
import { Message, computeWorkedExample, pageInLanguage } from './support.mjs';

describe('a browser language that is unusable', () => {
    const browser = withChromium();

    for (const language of ['C', '']) {
        it(`navigator.language ${JSON.stringify(language)} gives the period`, async () => {
            const page = await pageInLanguage(browser.engine.browser, 'de-DE');
            await page.evaluateOnNewDocument((tag) => {
                Object.defineProperty(Navigator.prototype, 'language', { get: () => tag });
            }, language);
            await page.goto(browser.site.url);
            assert.equal(await page.evaluate(() => navigator.language), language);
            assert.equal(await computeWorkedExample(page), Message('0.38'));
            await page.close();
        });
    }
});
