// The window at the browser's text sizes, set as a user sets them, in the preferences the engine
// starts with: its default size, a minimum font size, a larger default ("Large", 20 px). Wherever
// the page is, no caption is cut: the designed window, the message box and the info dialog; at a
// desktop width (1366, 1920 and 2560 px) the designed window's dialog text is the browser's
// default size, the whole window drawn at that scale; between the column layout and that width
// it is drawn smaller, so that it fits, and a minimum font size larger than that text takes the
// column layout. WebKitGTK is driven at its default sizes only: its MiniBrowser takes only its
// string and boolean settings from its command line, and WebKitWebDriver none.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { withEngine } from './engines/index.mjs';
import { captionFaults } from './captions.mjs';
import { messageShown } from './support.mjs';

// Each size with the browser's default text size in CSS px and its minimum, if any.
const Sizes = {
    'the default size': { size: 16 },
    'a minimum font size of 12 px': { size: 16, minimum: 12 },
    'a minimum font size of 16 px': { size: 16, minimum: 16 },
    'a larger default size, 20 px': { size: 20 },
};

// What each engine can set, as its launch options (engines/puppeteer.mjs, engines/webkit.mjs).
const Preferences = {
    chromium: ({ size, minimum }) => ({
        preferences: {
            webkit: {
                webprefs: {
                    default_font_size: size,
                    ...(minimum ? { minimum_font_size: minimum, minimum_logical_font_size: minimum } : {}),
                },
            },
        },
    }),
    firefox: ({ size, minimum }) => ({
        preferences: {
            'font.size.variable.x-western': size,
            ...(minimum ? { 'font.minimum-size.x-western': minimum } : {}),
        },
    }),
    webkit: ({ size, minimum }) => (size === 16 && !minimum ? {} : null),
};

const Desktops = [
    { width: 1366, height: 768 },
    { width: 1920, height: 1080 },
    { width: 2560, height: 1440 },
];
// Between the column layout's breakpoint (582 px at 16 px) and the width the full scale needs.
const Narrower = { width: 800, height: 600 };

// Once the window has fitted its fonts, which it does after its first frame.
const fitted = (page) =>
    page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 50))));

// The main window's layout, the size of its dialog text (a frame's caption) and its client area's
// scale against the design's 547 px.
const shown = () => {
    const window = document.getElementById('Form1');
    return {
        column: getComputedStyle(document.getElementById('Text3')).position !== 'absolute',
        text: Math.round(parseFloat(getComputedStyle(document.querySelector('#Frame1 > legend')).fontSize) * 100) / 100,
        scale: window.querySelector('.client').getBoundingClientRect().width / 547,
        right: window.getBoundingClientRect().right,
        // What 100vw is: the viewport with its scroll bar, in Firefox a little less than asked.
        width: innerWidth,
    };
};

for (const engine of Object.keys(Preferences)) {
    for (const [name, sizes] of Object.entries(Sizes)) {
        const options = Preferences[engine](sizes);
        if (!options) {
            it(`${engine}: ${name}`, { skip: `${engine} cannot set it` }, () => {});
            continue;
        }
        describe(`${engine}: ${name}`, () => {
            const browser = withEngine(engine, options);

            for (const viewport of [Narrower, ...Desktops]) {
                it(`at ${viewport.width} x ${viewport.height}: no caption cut in the main window, a message box or the info dialog; the text at the window's scale, or the column layout`, async () => {
                    const page = await browser.open('de-DE', viewport);
                    await fitted(page);
                    const faults = { main: await page.evaluate(captionFaults) };
                    await page.click('#mn_berechnen');
                    await messageShown(page);
                    faults.message = await page.evaluate(captionFaults);
                    await page.click('dialog.message button');
                    await page.click('#mn_hilfe');
                    await page.click('#mn_info');
                    await page.waitFor(() => document.querySelector('#frmAbout[open]') !== null);
                    await fitted(page);
                    faults.info = await page.evaluate(captionFaults);
                    assert.deepEqual(faults, { main: [], message: [], info: [] });
                    const { column, text, scale, right, width } = await page.evaluate(shown);
                    // The design's 8 pt is 10.67 px at 96 dpi; the page's margins, the window's
                    // border and a scroll bar take 35 px beside its client area.
                    const asked = Math.min(sizes.size, (10.6667 * (width - 35)) / 547);
                    const designed = (sizes.minimum ?? 0) <= asked;
                    assert.equal(column, !designed, `the text ${text} px at ${scale}`);
                    if (!designed) return;
                    assert.ok(right <= width, `the window ends at ${right}`);
                    if (viewport.width >= 1366) {
                        // The design's 8 pt at the scale that makes it the default size, 1.5 at 16 px.
                        assert.equal(text, sizes.size);
                        assert.ok(Math.abs(scale - sizes.size / ((8 * 96) / 72)) < 0.01, `scale ${scale}`);
                    } else {
                        // Scaled down to fit, not below the design's own size.
                        assert.ok(
                            scale > 1 && Math.abs(text - asked) < 0.01 && Math.abs(text - 10.6667 * scale) < 0.01,
                            `the text ${text} px at ${scale}`,
                        );
                    }
                });
            }
        });
    }
}
