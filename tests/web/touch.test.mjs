// The page on touch screens, in Chromium's touch emulation (a coarse pointer, no hover): at any
// width the column layout with 16 px field text and targets of at least 44 px, in two columns of
// frames where there is room, "Berechnen" drawn as the primary action and no access key
// underlined, the info dialog within the window, its menu bar in view while the window scrolls,
// no hover highlight left behind by a finger; the keypad's decimal key giving the period in a
// German region, and its Enter moving on down the screen. A mouse at the same widths keeps the
// designed window, and a physical comma is the period too.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { contrast } from './contrast.mjs';
import { withChromium } from './engines/index.mjs';
import { WorkedExampleMessage, byId, messageShown } from './support.mjs';

// Viewports as engines/index.mjs has them: a touch screen is Chromium's emulation of one.
const Touch = (width, height) => ({ width, height, touch: true });
const Mouse = (width, height) => ({ width, height });

// The window's targets too small for a finger, and its field texts too small for a phone not
// to zoom into them, with every caption cut.
function touchFaults() {
    const faults = [];
    const shown = (element) => element.getClientRects().length > 0;
    for (const target of document.querySelectorAll(
        '#Form1 input[type="text"], .check, .option, .menubar .menuitem, .window button, .menu .menuitem',
    )) {
        const box = target.getBoundingClientRect();
        if (shown(target) && (box.width < 44 || box.height < 44))
            faults.push(`${target.id || target.textContent}: ${box.width}x${box.height}`);
    }
    for (const field of document.querySelectorAll('#Form1 input[type="text"]')) {
        if (parseFloat(getComputedStyle(field).fontSize) < 16)
            faults.push(`${field.id}: ${getComputedStyle(field).fontSize}`);
    }
    for (const caption of document.querySelectorAll(
        '.window legend, .check > span, .option > span, .window .label, .window button, .menubar .menuitem',
    )) {
        if (
            shown(caption) &&
            (caption.scrollWidth > caption.clientWidth || caption.scrollHeight > caption.clientHeight)
        )
            faults.push(`${caption.id || caption.textContent} cut`);
    }
    if (document.documentElement.scrollWidth > document.documentElement.clientWidth) faults.push('scrolls sideways');
    return faults;
}

const placed = (page, id) => page.$eval(byId(id), (element) => getComputedStyle(element).position === 'absolute');

describe('layouts by input', () => {
    const browser = withChromium();

    // A phone turned sideways and a tablet, by finger; the same widths by mouse.
    for (const [name, viewport] of [
        ['a phone sideways', Touch(844, 390)],
        ['a tablet', Touch(1024, 768)],
    ]) {
        it(`gives ${name} (${viewport.width}x${viewport.height}, touch) the column layout with 16 px text and 44 px targets`, async () => {
            const page = await browser.open('de-DE', viewport);
            assert.equal(await page.evaluate(() => matchMedia('(pointer: coarse)').matches), true);
            assert.equal(await placed(page, 'Text2(0)'), false);
            assert.deepEqual(await page.evaluate(touchFaults), []);
            await page.tap('#mn_hilfe');
            assert.deepEqual(await page.evaluate(touchFaults), []);
        });
    }

    for (const viewport of [Mouse(844, 390), Mouse(1024, 768)]) {
        it(`keeps the designed window for a mouse at ${viewport.width}x${viewport.height}`, async () => {
            const page = await browser.open('de-DE', viewport);
            assert.equal(await placed(page, 'Text2(0)'), true);
            // The design's 8 pt (10.67 px) at the window's scale: the default 16 px where the page
            // has room for it, less where the window, with 35 px around its 547, would not fit.
            const size = parseFloat(await page.$eval(byId('Text2(0)'), (field) => getComputedStyle(field).fontSize));
            assert.ok(Math.abs(size - Math.min(16, (10.6667 * (viewport.width - 35)) / 547)) < 0.01, `${size} px`);
        });
    }

    it('keeps "Berechnen" in view and at hand while the window scrolls', async () => {
        const page = await browser.open('de-DE', Touch(844, 390));
        // The man, 75 kg, and Bier 500 ml, entered at the bottom of the window; then the bar.
        await page.tap(byId('Check1(0)'));
        await page.tap(byId('Text2(0)'));
        await page.keyboard.type('500');
        await page.evaluate(() => window.scrollTo(0, document.documentElement.scrollHeight));
        assert.ok((await page.evaluate(() => window.scrollY)) > 100, 'the window does not scroll');
        const hit = await page.$eval('#mn_berechnen', (item) => {
            const box = item.getBoundingClientRect();
            const x = box.left + box.width / 2;
            const y = box.top + box.height / 2;
            return {
                inView: box.top >= 0 && box.bottom <= innerHeight,
                onTop: document.elementFromPoint(x, y)?.closest('#mn_berechnen') === item,
            };
        });
        assert.deepEqual(hit, { inView: true, onTop: true });
        await page.tap('#mn_berechnen');
        assert.equal(await messageShown(page), WorkedExampleMessage);
    });

    // The bar's one command, "Berechnen", stands out from the bar and its menus as the page's
    // primary action, still the bar's menu item by role and name; no access key is underlined,
    // as there is no Alt key. A mouse keeps the plain bar, underlines and all.
    for (const [input, viewport] of [
        ['touch', Touch(360, 740)],
        ['touch', Touch(844, 390)],
        ['mouse', Mouse(800, 600)],
    ]) {
        it(`draws "Berechnen" as ${input === 'touch' ? 'the primary action' : 'a plain entry'} and ${input === 'touch' ? 'no' : 'the'} access keys underlined, ${input} at ${viewport.width}x${viewport.height}`, async () => {
            const page = await browser.open('de-DE', viewport);
            const look = await page.evaluate(() => {
                const style = (selector) => getComputedStyle(document.querySelector(selector));
                const item = document.querySelector('#mn_berechnen');
                const face = style('#mn_berechnen').backgroundColor;
                return {
                    role: item.getAttribute('role'),
                    parentRole: item.closest('[role="menubar"]') !== null,
                    name: item.textContent,
                    standsOut: ![style('.menubar').backgroundColor, 'rgba(0, 0, 0, 0)'].includes(face),
                    underlined: [...document.querySelectorAll('#Form1 u')].filter((key) =>
                        getComputedStyle(key).textDecorationLine.includes('underline'),
                    ).length,
                };
            });
            const touch = input === 'touch';
            assert.deepEqual(look, {
                role: 'menuitem',
                parentRole: true,
                name: 'Berechnen',
                standsOut: touch,
                underlined: touch ? 0 : 5,
            });
            if (touch) {
                // Its caption against its face at least 4.5:1, as any text.
                const [ink, face] = await page.$eval('#mn_berechnen', (item) => [
                    getComputedStyle(item).color,
                    getComputedStyle(item).backgroundColor,
                ]);
                assert.ok(contrast(ink, face) >= 4.5, `${ink} on ${face}`);
            }
        });
    }

    // Sideways and on a tablet, two columns of frames: the gender's and the drinks' frames, then
    // the weight's and the own drink's, so the first screen shows every frame; also at the
    // narrowest width that takes two (46rem), every caption whole.
    for (const viewport of [Touch(844, 390), Touch(820, 1180), Touch(736, 400)]) {
        it(`stacks the frames in two columns at ${viewport.width}x${viewport.height} (touch)`, async () => {
            const page = await browser.open('de-DE', viewport);
            const frames = await page.$$eval('#Form1 fieldset.frame', (all) =>
                all.map((frame) => {
                    const box = frame.getBoundingClientRect();
                    return {
                        id: frame.id,
                        left: Math.round(box.left),
                        top: Math.round(box.top),
                        bottom: Math.round(box.bottom),
                    };
                }),
            );
            const [gender, drinks, weight, own] = frames;
            assert.deepEqual(
                frames.map((frame) => frame.id),
                ['Frame1', 'Frame2', 'Frame3', 'Frame4'],
            );
            assert.ok(drinks.left === gender.left && drinks.top > gender.bottom, JSON.stringify(frames));
            assert.ok(weight.left > gender.left + 200 && weight.top === gender.top, JSON.stringify(frames));
            assert.ok(own.left === weight.left && own.top > weight.bottom, JSON.stringify(frames));
            assert.ok(own.top < viewport.height && weight.top < viewport.height, 'a frame below the first screen');
            assert.deepEqual(await page.evaluate(touchFaults), []);
        });
    }

    it('keeps one column of frames on a phone held upright', async () => {
        const page = await browser.open('de-DE', Touch(360, 740));
        const lefts = await page.$$eval('#Form1 fieldset.frame', (all) =>
            all.map((frame) => Math.round(frame.getBoundingClientRect().left)),
        );
        assert.equal(new Set(lefts).size, 1, lefts.join(' '));
    });

    // The info dialog no wider than the main window's column of frames (40rem), nor the screen.
    for (const viewport of [Touch(844, 390), Touch(820, 1180), Touch(360, 740)]) {
        it(`keeps the info dialog within the window's width at ${viewport.width}x${viewport.height} (touch)`, async () => {
            const page = await browser.open('de-DE', viewport);
            await page.tap('#mn_hilfe');
            await page.tap('#mn_info');
            await page.waitForSelector('#frmAbout[open]');
            const width = await page.$eval('#frmAbout', (dialog) => dialog.getBoundingClientRect().width);
            assert.ok(width <= Math.min(640, viewport.width - 16), `${width} px`);
            assert.deepEqual(await page.evaluate(touchFaults), []);
        });
    }

    it('leaves no hover highlight where a finger touched', async () => {
        const page = await browser.open('de-DE', Touch(844, 390));
        await page.hover('#mn_datei');
        const [touched, untouched] = await page.evaluate(() =>
            ['#mn_datei', '#mn_hilfe'].map((id) => getComputedStyle(document.querySelector(id)).backgroundColor),
        );
        assert.equal(touched, untouched);
    });
});

describe('the keypad', () => {
    const browser = withChromium();

    // What arrives in the own drink's amount, its "0" selected on entering.
    const cases = [
        // A German region's decimal key on a touch keypad brings ","; the field gets the period.
        { input: 'touch', viewport: Touch(390, 844), language: 'de-DE', keys: ['4', ',', '8'], text: '4.8' },
        { input: 'touch', viewport: Touch(390, 844), language: 'en-US', keys: ['4', '.', '8'], text: '4.8' },
        // A comma is the period wherever it comes from, as on the desktop.
        { input: 'touch', viewport: Touch(390, 844), language: 'en-US', keys: ['4', ',', '8'], text: '4.8' },
        { input: 'mouse', viewport: Mouse(800, 600), language: 'de-DE', keys: ['4', ',', '8'], text: '4.8' },
    ];
    for (const c of cases) {
        it(`${c.input}, ${c.language}: ${c.keys.join(' ')} gives "${c.text}"`, async () => {
            const page = await browser.open(c.language, c.viewport);
            await page.focus(byId('Text4'));
            // As a keypad sends them: text inserted (beforeinput), no key events.
            for (const key of c.keys) await page.keyboard.sendCharacter(key);
            assert.equal(await page.$eval(byId('Text4'), (field) => field.value), c.text);
        });
    }

    // A computer's numeric keypad: its decimal key is the decimal point whatever the layout makes
    // of it (German ",", Arabic "\u066b").
    it("a numeric keypad's decimal key gives the period under any layout", async () => {
        const page = await browser.open('de-DE', Mouse(800, 600));
        const press = (code, key) =>
            page.$eval(
                byId('Text4'),
                (field, pressed) => {
                    field.focus();
                    field.value = '4';
                    field.setSelectionRange(1, 1);
                    field.dispatchEvent(new KeyboardEvent('keydown', { ...pressed, cancelable: true, bubbles: true }));
                    return field.value;
                },
                { code, key },
            );
        for (const key of [',', '\u066b', '.']) assert.equal(await press('NumpadDecimal', key), '4.', key);
        // With Num Lock off the key is Delete, which a synthetic event does not carry out.
        assert.equal(await press('NumpadDecimal', 'Delete'), '4');
    });

    // Down the screen, as the frames are drawn, in one column upright and in two sideways (the
    // drinks' frame under the gender's, the weight's and the own drink's in the second column):
    // not the tab order, which goes from the weight up to the first amount and from the last
    // amount past the weight. The last field's key is "done": it puts the keypad away.
    const OnScreen = ['Text2(0)', 'Text2(1)', 'Text2(2)', 'Text2(3)', 'Text2(4)', 'Text1', 'Text3', 'Text4'];
    for (const viewport of [Touch(390, 844), Touch(844, 390)]) {
        it(`moves on with Enter ("next") down the screen at ${viewport.width}x${viewport.height}, inserting nothing; Tab keeps the tab order`, async () => {
            const page = await browser.open('de-DE', viewport);
            const after = async (id, key) => {
                await page.focus(byId(id));
                const before = await page.$eval(byId(id), (field) => field.value);
                await page.keyboard.press(key);
                return {
                    kept: (await page.$eval(byId(id), (field) => field.value)) === before,
                    to: await page.evaluate(() => document.activeElement.id || document.activeElement.tagName),
                };
            };
            const hints = await page.$$eval('#Form1 input[type="text"]', (fields) =>
                Object.fromEntries(fields.map((field) => [field.id, field.enterKeyHint])),
            );
            const moves = [];
            for (const [i, id] of OnScreen.entries()) {
                moves.push({ id, hint: hints[id], ...(await after(id, 'Enter')) });
                assert.deepEqual(moves.at(-1), {
                    id,
                    hint: i + 1 < OnScreen.length ? 'next' : 'done',
                    kept: true,
                    to: OnScreen[i + 1] ?? 'BODY',
                });
            }
            // What is drawn: each field lower than the one before it, or in a column further right.
            const boxes = await page.$$eval(OnScreen.map(byId).join(','), (fields) =>
                Object.fromEntries(
                    fields.map((field) => {
                        const box = field.getBoundingClientRect();
                        return [field.id, { left: box.left, top: box.top }];
                    }),
                ),
            );
            for (let i = 1; i < OnScreen.length; ++i) {
                const [before, now] = [boxes[OnScreen[i - 1]], boxes[OnScreen[i]]];
                assert.ok(
                    now.top > before.top || now.left > before.left + 100,
                    `${OnScreen[i]} is drawn before ${OnScreen[i - 1]}`,
                );
            }
            assert.equal((await after('Text1', 'Tab')).to, 'Text2(0)');
            assert.equal((await after('Text2(4)', 'Tab')).to, 'Text3');
        });
    }
});
