// The page on touch screens, in Chromium's touch emulation (a coarse pointer, no hover): at any
// width the column layout with 16 px field text and targets of at least 44 px, its menu bar in
// view while the window scrolls, no hover highlight left behind by a finger; the keypad's decimal
// key giving the period in a German region, and its Enter moving on in the window's tab order. A
// mouse at the same widths keeps the designed window, and a physical comma is the period too.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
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

    it('moves on with Enter ("next") in the window\'s tab order, inserting nothing', async () => {
        const page = await browser.open('de-DE', Touch(390, 844));
        const fields = ['Text2(0)', 'Text2(1)', 'Text2(2)', 'Text2(3)', 'Text2(4)', 'Text1', 'Text3', 'Text4'];
        const after = async (id, key) => {
            await page.focus(byId(id));
            const before = await page.$eval(byId(id), (field) => field.value);
            await page.keyboard.press(key);
            return {
                from: (await page.$eval(byId(id), (field) => field.value)) === before,
                to: await page.evaluate(() => document.activeElement.id),
            };
        };
        for (const id of fields) {
            const tab = await after(id, 'Tab');
            const enter = await after(id, 'Enter');
            // Past the last control Tab leaves the window; Enter stays.
            assert.deepEqual(
                enter,
                {
                    from: true,
                    to:
                        tab.to.startsWith('Text') || tab.to.startsWith('Check') || tab.to.startsWith('Option')
                            ? tab.to
                            : id,
                },
                id,
            );
        }
        // The design's order, not the page's: on the page the weight's frame follows the drinks'.
        assert.equal(
            await page.evaluate(() => {
                const fields = [...document.querySelectorAll('#Form1 input[type="text"]')];
                return fields[fields.indexOf(document.getElementById('Text2(4)')) + 1].id;
            }),
            'Text1',
        );
        assert.equal((await after('Text2(4)', 'Enter')).to, 'Text3');
    });
});
