// The page as the system asks it to look: a dark palette when the system is dark, clean for
// axe-core there too; the frames' lines clear against the face in both palettes; under a high
// contrast theme (forced colours) the etched lines, the menu highlight, the focus, the title bar's
// edge and a dialog's backdrop still visible; with a minimum font size the column layout rather than
// cut captions; and the page's own details around the window: the line
// under it, the icon for a home screen, the manifest's background in the page's colour.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { axeViolations } from './axe.mjs';
import { contrast, luminance } from './contrast.mjs';
import { Viewports, withChromium } from './engines/index.mjs';
import { SiteDir, byId, launchBrowser, messageShown, pageInLanguage, serveSite, windowShown } from './support.mjs';

describe('dark mode', () => {
    const browser = withChromium();

    for (const [name, viewport] of Object.entries(Viewports)) {
        it(`is dark and finds no accessibility violation, ${name}: the main window, a message box, the info dialog`, async () => {
            const page = await browser.open('de-DE', viewport);
            await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
            const colours = await page.evaluate(() =>
                ['body', '#Form1', '#Text1'].map(
                    (selector) => getComputedStyle(document.querySelector(selector)).backgroundColor,
                ),
            );
            for (const colour of colours) assert.ok(luminance(colour) < 0.1, `${colour} is not dark`);
            assert.ok(luminance(await page.$eval('#Form1', (window) => getComputedStyle(window).color)) > 0.7);
            assert.deepEqual(await axeViolations(page), []);
            await page.click('#mn_berechnen');
            await messageShown(page);
            assert.deepEqual(await axeViolations(page), []);
            await page.keyboard.press('Enter');
            await page.click('#mn_hilfe');
            await page.click('#mn_info');
            await page.waitForSelector('#frmAbout[open]');
            assert.deepEqual(await axeViolations(page), []);
        });
    }
});

// The frames' lines at least 3:1 against the window's face, as a control's edge, in both palettes:
// the etched line of the designed layout and the frame's edge in the column layout.
describe("the frames' lines", () => {
    const browser = withChromium();

    for (const scheme of ['light', 'dark']) {
        for (const [name, viewport] of Object.entries(Viewports)) {
            it(`stand out from the face, ${scheme}, ${name}`, async () => {
                const page = await browser.open('de-DE', viewport);
                await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
                const lines = await page.$$eval('#Form1 fieldset.frame', (frames) =>
                    frames.map((frame) => {
                        const etched = getComputedStyle(frame, '::before');
                        const line = etched.borderTopStyle === 'solid' ? etched : getComputedStyle(frame);
                        return {
                            id: frame.id,
                            line: line.borderTopColor,
                            face: getComputedStyle(frame.closest('.window')).backgroundColor,
                        };
                    }),
                );
                assert.equal(lines.length, 4);
                assert.deepEqual(
                    lines.filter(({ line, face }) => contrast(line, face) < 3),
                    [],
                );
            });
        }
    }
});

describe('forced colours (a high contrast theme)', () => {
    const browser = withChromium();

    it('keeps the etched lines, the menu highlight and the focus visible', async () => {
        const page = await browser.open('de-DE', Viewports.desktop);
        const session = await page.createCDPSession();
        await session.send('Emulation.setEmulatedMedia', { features: [{ name: 'forced-colors', value: 'active' }] });
        assert.equal(await page.evaluate(() => matchMedia('(forced-colors: active)').matches), true);

        // The focus ring of a field entered by keyboard.
        await page.focus(byId('Text1'));
        const ring = await page.$eval(byId('Text1'), (field) => {
            const style = getComputedStyle(field);
            return { style: style.outlineStyle, width: parseFloat(style.outlineWidth) };
        });
        assert.ok(ring.style !== 'none' && ring.width >= 1, JSON.stringify(ring));

        // The open menu's entry stands out from the bar.
        await page.click('#mn_hilfe');
        const [entry, bar] = await page.evaluate(() => [
            getComputedStyle(document.querySelector('#mn_hilfe')).backgroundColor,
            getComputedStyle(document.querySelector('.menubar')).backgroundColor,
        ]);
        assert.notEqual(entry, bar);

        // The lines of the info dialog stand out from its face.
        await page.click('#mn_info');
        await page.waitForSelector('#frmAbout[open]');
        const lines = await page.$$eval('#frmAbout .line', (all) =>
            all.map((line) => ({
                line: getComputedStyle(line).backgroundColor,
                face: getComputedStyle(line.closest('dialog')).backgroundColor,
                height: line.getBoundingClientRect().height,
            })),
        );
        assert.equal(lines.length, 2);
        for (const { line, face, height } of lines) {
            assert.notEqual(line, face);
            assert.ok(height >= 1);
        }
    });

    // The system's colours give the title bar and the menu bar one background: an edge between
    // them; and a backdrop behind the info dialog, which they would take away.
    for (const [name, viewport] of Object.entries(Viewports)) {
        it(`keeps the title bar's edge and the dialog's backdrop, ${name}`, async () => {
            const page = await browser.open('de-DE', viewport);
            const session = await page.createCDPSession();
            await session.send('Emulation.setEmulatedMedia', {
                features: [{ name: 'forced-colors', value: 'active' }],
            });
            const edge = await page.evaluate(() => {
                const title = getComputedStyle(document.querySelector('#Form1 .title'));
                const bar = getComputedStyle(document.querySelector('#Form1 .menubar'));
                return {
                    sameFace: title.backgroundColor === bar.backgroundColor,
                    edge:
                        title.borderBottomStyle === 'solid' &&
                        parseFloat(title.borderBottomWidth) >= 1 &&
                        title.borderBottomColor !== bar.backgroundColor,
                };
            });
            assert.deepEqual(edge, { sameFace: true, edge: true });
            await page.click('#mn_hilfe');
            await page.click('#mn_info');
            await page.waitForSelector('#frmAbout[open]');
            const [backdrop, ground] = await page.$eval('#frmAbout', (dialog) => [
                getComputedStyle(dialog, '::backdrop').backgroundColor,
                getComputedStyle(document.body).backgroundColor,
            ]);
            assert.ok(!/^rgba\(.*, 0\)$/.test(backdrop) && backdrop !== ground, `${backdrop} over ${ground}`);
        });
    }
});

describe('around the window', () => {
    const browser = withChromium();

    it('says under the window, in a line of its own, that the figure is a rough estimate', async () => {
        const page = await browser.open('de-DE', Viewports.phone);
        const notice = await page.$eval('.notice', (line) => ({
            text: line.innerText,
            below: line.getBoundingClientRect().top >= document.querySelector('#Form1').getBoundingClientRect().bottom,
            landmark: line.closest('footer') !== null,
        }));
        assert.deepEqual(notice, {
            text: 'Die Zahl ist eine grobe Schätzung. Sie sagt nichts darüber, ob Sie fahrtüchtig sind.',
            below: true,
            landmark: true,
        });
    });

    it("gives a home screen an opaque icon of 180 px, and the manifest the page's background", async () => {
        const page = await browser.open('de-DE');
        const icon = await page.$eval('link[rel="apple-touch-icon"]', (link) => link.href);
        assert.equal(icon, `${browser.site.url}apple-touch-icon.png`);
        const size = await page.evaluate(async (url) => {
            const bitmap = await createImageBitmap(await (await fetch(url)).blob());
            const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
            const context = canvas.getContext('2d');
            context.drawImage(bitmap, 0, 0);
            const pixels = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
            let transparent = 0;
            for (let i = 3; i < pixels.length; i += 4) if (pixels[i] < 255) ++transparent;
            return { width: bitmap.width, height: bitmap.height, transparent };
        }, icon);
        assert.deepEqual(size, { width: 180, height: 180, transparent: 0 });

        const manifest = JSON.parse(await readFile(path.join(SiteDir, 'manifest.webmanifest'), 'utf8'));
        const background = await page.$eval('body', (body) => getComputedStyle(body).backgroundColor);
        const hex = (colour) =>
            `#${colour
                .match(/\d+/g)
                .slice(0, 3)
                .map((c) => Number(c).toString(16).padStart(2, '0'))
                .join('')}`;
        assert.equal(manifest.background_color, hex(background));
    });
});

describe('a minimum font size', () => {
    // Set as a user sets it, in the browser's preferences, which must be in the profile before
    // the browser starts.
    let site;
    let chromium;
    before(async () => {
        site = await serveSite();
        chromium = await launchBrowser({
            netLog: false,
            // At 800 px the designed window's dialog text is 14.9 px: 16 px would cut captions.
            preferences: { webkit: { webprefs: { minimum_font_size: 16, minimum_logical_font_size: 16 } } },
        });
    });
    after(async () => {
        await chromium?.close();
        await site?.close();
    });

    it('takes the column layout at a desktop width, every caption whole, rather than shrink the text back', async () => {
        const page = await pageInLanguage(chromium.browser, 'de-DE');
        await page.setViewport({ width: 800, height: 600 });
        await page.goto(site.url);
        await windowShown(page);
        // The fitting runs once the window is drawn.
        await page.waitForFunction(() => document.getElementById('Form1').classList.contains('column'));
        const shown = await page.evaluate(() => {
            const cut = [];
            for (const caption of document.querySelectorAll(
                '#Form1 legend, #Form1 .check > span, #Form1 .option > span, #Form1 .label, #Form1 .menuitem',
            )) {
                if (caption.scrollWidth > caption.clientWidth || caption.scrollHeight > caption.clientHeight)
                    cut.push(caption.textContent);
            }
            const field = document.getElementById('Text3');
            return {
                cut,
                placed: getComputedStyle(field).position === 'absolute',
                size: parseFloat(getComputedStyle(field).fontSize),
            };
        });
        assert.deepEqual(shown, { cut: [], placed: false, size: 16 });
    });
});
