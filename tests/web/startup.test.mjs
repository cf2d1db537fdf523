// A page that cannot start its program says so: without WebAssembly, with the module's download
// failing, or under a policy that forbids compiling it, the page shows a message (role "alert",
// id "startup-failure") with one button that loads the page again, instead of a window that takes
// no input. Each case in a browser context of its own, so that no service worker answers. A page
// that starts takes its window over before it loads the browser's number data.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { withChromium } from './engines/index.mjs';
import { WorkedExampleMessage, computeWorkedExample, pageInLanguage, windowShown } from './support.mjs';

const ModuleFile = /\/velmuran\.[0-9a-f]{16}\.wasm$/;

// What a failed start leaves in the page, as the user meets it.
function failureShown() {
    const message = document.getElementById('startup-failure');
    const buttons = message.querySelectorAll('button');
    return {
        role: message.getAttribute('role'),
        visible: message.getClientRects().length > 0 && message.innerText.trim().length > 0,
        text: message.querySelector('p').innerText,
        buttons: [...buttons].map((button) => button.innerText),
        focused: document.activeElement === buttons[0],
        window: document.querySelectorAll('.window').length,
    };
}

describe('a page that cannot start its program', () => {
    const browser = withChromium();

    // Each cause, set up on a fresh page before it loads; `healed` takes the cause away again
    // where a second try can succeed.
    const causes = [
        {
            name: 'WebAssembly switched off',
            async setUp(page) {
                await page.evaluateOnNewDocument(() => {
                    delete window.WebAssembly;
                });
            },
        },
        {
            name: "the module's download failing",
            async setUp(page, state) {
                await page.setRequestInterception(true);
                page.on('request', (request) => {
                    if (state.failing && ModuleFile.test(request.url())) request.respond({ status: 500, body: '' });
                    else request.continue();
                });
            },
            healable: true,
        },
        {
            name: 'a Content-Security-Policy without wasm-unsafe-eval',
            async setUp(page, state) {
                await page.setRequestInterception(true);
                page.on('request', async (request) => {
                    if (state.failing && request.url() === browser.site.url) {
                        const page = await (await fetch(request.url())).text();
                        request.respond({
                            status: 200,
                            contentType: 'text/html; charset=utf-8',
                            body: page.replace(" 'wasm-unsafe-eval'", ''),
                        });
                    } else {
                        request.continue();
                    }
                });
            },
            healable: true,
        },
    ];

    for (const cause of causes) {
        it(`says so, in German, with a button that tries again: ${cause.name}`, async () => {
            const context = await browser.engine.browser.createBrowserContext();
            const page = await pageInLanguage(context, 'de-DE');
            const state = { failing: true };
            await cause.setUp(page, state);
            await page.goto(browser.site.url);
            await page.waitForSelector('#startup-failure');
            const shown = await page.evaluate(failureShown);
            assert.deepEqual(
                { ...shown, text: undefined },
                {
                    role: 'alert',
                    visible: true,
                    text: undefined,
                    buttons: ['Erneut versuchen'],
                    focused: true,
                    window: 0,
                },
            );
            assert.match(shown.text, /^Das Programm konnte nicht starten/);

            // The button loads the page again; once the cause is gone, the program runs.
            state.failing = !cause.healable;
            await Promise.all([page.waitForNavigation(), page.click('#startup-failure button')]);
            if (cause.healable) {
                await windowShown(page);
                assert.equal(await page.$('#startup-failure'), null);
                assert.equal(await computeWorkedExample(page), WorkedExampleMessage);
            } else {
                await page.waitForSelector('#startup-failure');
            }
            await context.close();
        });
    }

    it('shows no such message when the program starts', async () => {
        const page = await browser.open('de-DE');
        assert.equal(await page.$('#startup-failure'), null);
        // The message waits in the page, unseen, for a failure.
        assert.equal(
            await page.$eval(
                '#startup-failure-template',
                (template) => template.content.querySelectorAll('#startup-failure').length,
            ),
            1,
        );
    });
});

describe('a page that starts its program', () => {
    const browser = withChromium();

    // The browser's first number format is slow to make (Chromium loads its locale data then): it
    // must neither hold up the start nor be left to the first press of "Berechnen".
    it('takes its window over before it loads the number data, and loads it without a press', async () => {
        const page = await pageInLanguage(browser.engine.browser, 'de-DE');
        await page.evaluateOnNewDocument(() => {
            const NumberFormat = Intl.NumberFormat;
            window.firstNumberFormat = null;
            Intl.NumberFormat = function (...args) {
                window.firstNumberFormat ??= {
                    started: !document.querySelector('#Form1[inert]'),
                    focus: document.activeElement?.id,
                };
                return new NumberFormat(...args);
            };
        });
        await page.goto(browser.site.url);
        await page.waitForFunction(() => window.firstNumberFormat !== null);
        assert.deepEqual(await page.evaluate(() => window.firstNumberFormat), { started: true, focus: 'Option1(0)' });
        assert.equal(await computeWorkedExample(page), WorkedExampleMessage);
        await page.close();
    });
});
