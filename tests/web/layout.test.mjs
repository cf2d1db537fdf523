// The page's layouts, measured in Chromium: at a desktop width each control stands at its place
// from the description and the window looks like the desktop one; on a phone (360 CSS px) the
// frames stack in one column in tab order, every target is at least 44 px and nothing scrolls
// sideways. In both every caption is whole and no control covers another, and axe-core finds no
// accessibility violation in either window or the message box.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { describe, it } from 'node:test';
import { captionFaults } from './captions.mjs';
import { byId, messageShown, withBrowser } from './support.mjs';

const AxeSource = await readFile(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

const Layouts = {
    desktop: { width: 800, height: 600, deviceScaleFactor: 1 },
    phone: { width: 360, height: 740, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
};

async function axeViolations(page) {
    await page.evaluate(AxeSource);
    return page.evaluate(async () => {
        const results = await window.axe.run(document);
        return results.violations.map(
            (violation) => `${violation.id}: ${violation.nodes.map((node) => node.target.join(' ')).join(', ')}`,
        );
    });
}

async function openInfo(page) {
    await page.click('#mn_hilfe');
    await page.click('#mn_info');
    await page.waitForSelector('#frmAbout[open]');
}

for (const [name, viewport] of Object.entries(Layouts)) {
    describe(`the ${name} layout (${viewport.width} px)`, () => {
        const browser = withBrowser();
        let page;
        const open = async () => {
            page = await browser.open('de-DE', viewport);
            return page;
        };

        it('shows every caption whole, no control over another, in both windows and a message box', async () => {
            await open();
            assert.deepEqual(await page.evaluate(captionFaults), []);
            await page.click('#mn_datei');
            assert.deepEqual(await page.evaluate(captionFaults), []);
            await page.click('#mn_hilfe');
            assert.deepEqual(await page.evaluate(captionFaults), []);
            await page.click('#mn_info');
            await page.waitForSelector('#frmAbout[open]');
            assert.deepEqual(await page.evaluate(captionFaults), []);
            await page.click(byId('frmAbout.cmdSysInfo'));
            await messageShown(page);
            assert.deepEqual(await page.evaluate(captionFaults), []);
        });

        it('finds no accessibility violation (axe-core) in the main window, a message box and the info dialog', async () => {
            await open();
            assert.deepEqual(await axeViolations(page), []);
            await page.keyboard.down('Alt');
            await page.keyboard.press('KeyB');
            await page.keyboard.up('Alt');
            await messageShown(page);
            assert.deepEqual(await axeViolations(page), []);
            await page.keyboard.press('Enter');
            await openInfo(page);
            assert.deepEqual(await axeViolations(page), []);
        });

        it("gives every control the desktop's accessible name and every field a keypad with the period", async () => {
            await open();
            // As Chromium's accessibility tree gives them to a screen reader.
            const names = {};
            for (const id of [
                'Option1(0)',
                'Option1(1)',
                'Check1(0)',
                'Check1(3)',
                'Text1',
                'Text2(0)',
                'Text2(4)',
                'Text3',
                'Text4',
            ]) {
                const node = await page.accessibility.snapshot({
                    root: await page.$(byId(id)),
                    interestingOnly: false,
                });
                names[id] = node.name;
            }
            assert.deepEqual(names, {
                'Option1(0)': 'männlich',
                'Option1(1)': 'weiblich',
                'Check1(0)': 'Bier',
                'Check1(3)': 'Likör',
                Text1: 'Gewicht in Kg',
                'Text2(0)': 'Bier, Menge in ml',
                'Text2(4)': 'Schnaps, Menge in ml',
                Text3: 'Volumenprozent',
                Text4: 'Getränkemenge in ml',
            });
            const fields = (
                await page.$$eval('#Form1 input[type="text"]', (inputs) =>
                    inputs.map((input) => [input.id, input.inputMode, input.title]),
                )
            ).sort(([a], [b]) => a.localeCompare(b));
            assert.deepEqual(
                fields.map(([id, mode]) => [id, mode]),
                ['Text1', 'Text2(0)', 'Text2(1)', 'Text2(2)', 'Text2(3)', 'Text2(4)', 'Text3', 'Text4'].map((id) => [
                    id,
                    'decimal',
                ]),
            );
            assert.deepEqual(
                fields.filter(([, , title]) => title).map(([id, , title]) => [id, title]),
                ['Text2(0)', 'Text2(1)', 'Text2(2)', 'Text2(3)', 'Text2(4)', 'Text4'].map((id) => [
                    id,
                    '1 Liter = 1000',
                ]),
            );
            assert.equal(await page.$eval(byId('Check1(0)'), (check) => check.title), '5,3 Prozent');
        });

        if (name === 'desktop') {
            it("puts each control at its place in twips at 96 dpi, in the design's fonts", async () => {
                await open();
                const placed = await page.$$eval('#Form1 .placed, #Form1 .client', (elements) =>
                    elements.map((element) => {
                        const style = getComputedStyle(element);
                        const box = element.getBoundingClientRect();
                        const parent = element.parentElement.getBoundingClientRect();
                        const place = ['--x', '--y', '--w', '--h'].map(
                            (property) => parseFloat(style.getPropertyValue(property)) || 0,
                        );
                        const at = element.matches('.client')
                            ? [0, 0, box.width, box.height]
                            : [box.left - parent.left, box.top - parent.top, box.width, box.height];
                        return {
                            id: element.id || 'client',
                            place: element.matches('.client') ? [0, 0, ...place.slice(2)] : place,
                            at,
                        };
                    }),
                );
                assert.equal(placed.length, 22);
                for (const { id, place, at } of placed) assert.deepEqual(at, place, id);
                // The description's rows: Text2(0) at 2040, 480, 1335 x 285 twips; the client area
                // 8205 x 3090 twips.
                assert.deepEqual(placed.find((p) => p.id === 'Text2(0)').at, [136, 32, 89, 19]);
                assert.deepEqual(placed.find((p) => p.id === 'client').at.slice(2), [547, 206]);

                const fonts = await page.evaluate(() =>
                    ['#Frame1 > legend', '#Text1', '#Text3'].map((selector) => {
                        const style = getComputedStyle(document.querySelector(selector));
                        return `${style.fontSize} ${style.fontWeight}`;
                    }),
                );
                // 8 pt and 9.75 pt bold: every caption fits at the design's size in Liberation Sans.
                assert.deepEqual(fonts, ['10.6667px 400', '13px 700', '10.6667px 400']);
            });
        } else {
            it('stacks the frames in one column in tab order, with no sideways scrolling and targets of 44 px', async () => {
                await open();
                const frames = await page.$$eval('#Form1 fieldset.frame', (elements) =>
                    elements.map((frame) => {
                        const box = frame.getBoundingClientRect();
                        return { id: frame.id, left: box.left, top: box.top, bottom: box.bottom, right: box.right };
                    }),
                );
                assert.deepEqual(
                    frames.map((frame) => frame.id),
                    ['Frame1', 'Frame2', 'Frame3', 'Frame4'],
                );
                for (let i = 1; i < frames.length; ++i) {
                    assert.equal(frames[i].left, frames[0].left);
                    assert.ok(frames[i].top >= frames[i - 1].bottom, `${frames[i].id} below ${frames[i - 1].id}`);
                }
                assert.ok(frames.every((frame) => frame.right <= 360));
                const scroll = await page.evaluate(() => [
                    document.documentElement.scrollWidth,
                    document.documentElement.clientWidth,
                ]);
                assert.ok(scroll[0] <= scroll[1], `scrolls sideways: ${scroll}`);

                const small = () =>
                    page.$$eval(
                        '#Form1 input[type="text"], .check, .option, .menubar .menuitem, .window button, .menu .menuitem',
                        (targets) =>
                            targets
                                .filter((target) => target.getClientRects().length > 0)
                                .map((target) => {
                                    const box = target.getBoundingClientRect();
                                    return {
                                        target: target.id || target.textContent,
                                        width: box.width,
                                        height: box.height,
                                    };
                                })
                                .filter((box) => box.width < 44 || box.height < 44),
                    );
                assert.deepEqual(await small(), []);
                await page.click('#mn_hilfe');
                await page.click('#mn_info');
                await page.waitForSelector('#frmAbout[open]');
                assert.deepEqual(await small(), []);
                const dialog = await page.$eval('#frmAbout', (element) => element.getBoundingClientRect().right);
                assert.ok(dialog <= 360);
            });
        }
    });
}
