// The page's main window in Debian's Chromium, driven as a person would, by real key presses,
// pointer clicks and pastes: typing a word at once and dropping text, entering and leaving a
// field, the tab order (tests/support/tab_stops.hpp, as JSON from C++), the menu bar's roles and
// "Berechnen" right after emptying a field, ending the program and starting it again. The pages
// are the shared cases' (engines/page.mjs); `page.puppeteer` is Puppeteer's own, for its mouse,
// its page errors and its $eval. The worked example, the menu bar's keys and the info dialog are
// shared cases (cases/*.case.mjs), run in Chromium too.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { withEngine } from './engines/index.mjs';
import { pageInLanguage, sharedTables, windowShown } from './support.mjs';
import {
    Message,
    WorkedExampleMessage,
    activeId,
    byId,
    computeWorkedExample,
    messageGone,
    messageShown,
    selectionOf,
    valueOf,
} from './cases/helpers.mjs';

const { tabStops: TabStops, weightPrompt: WeightPrompt } = sharedTables();

// The entry-case table itself is a shared case (cases/entry_cases.case.mjs), which Chromium runs
// too; here what only Chromium's protocol can send.
describe('the entry cases, typed and pasted into the real fields', () => {
    const browser = withEngine('chromium');

    // A phone keyboard may send a word at once: each of its characters is typed on its own, so a
    // refused one lets the others through (a paste of the same would be refused whole).
    it('several characters typed at once each pass the typing rule', async () => {
        const page = await browser.open();
        const typeAtOnce = (id, text) =>
            page.puppeteer.$eval(
                byId(id),
                (field, typed) => {
                    field.focus();
                    field.setSelectionRange(0, field.value.length);
                    const event = new InputEvent('beforeinput', {
                        inputType: 'insertText',
                        data: typed,
                        cancelable: true,
                        bubbles: true,
                    });
                    return field.dispatchEvent(event) ? 'not cancelled' : field.value;
                },
                text,
            );
        assert.equal(await typeAtOnce('Text2(1)', '1,5'), '1.5');
        assert.equal(await typeAtOnce('Text1', '8a0 kg'), '80');
        assert.equal(await typeAtOnce('Text3', '123'), '12');
    });

    it('a drop goes through the same check as a paste', async () => {
        const page = await browser.open();
        const drop = (id, text) =>
            page.puppeteer.$eval(
                byId(id),
                (field, dropped) => {
                    const data = new DataTransfer();
                    data.setData('text/plain', dropped);
                    const event = new InputEvent('beforeinput', {
                        inputType: 'insertFromDrop',
                        dataTransfer: data,
                        cancelable: true,
                        bubbles: true,
                    });
                    field.setSelectionRange(0, field.value.length);
                    return field.dispatchEvent(event) ? 'not cancelled' : field.value;
                },
                text,
            );
        assert.equal(await drop('Text4', '12345'), '1234');
        assert.equal(await drop('Text4', '1,5'), '1.5');
        assert.equal(await drop('Text4', '1,5a'), '1.5');
    });
});

describe('entering and leaving a field', () => {
    const browser = withEngine('chromium');

    it('a press selects the whole text once it is through; a second press places the caret', async () => {
        const page = await browser.open();
        const field = await page.puppeteer.$eval(byId('Text1'), (element) => {
            const box = element.getBoundingClientRect();
            return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
        });
        await page.puppeteer.mouse.move(field.x, field.y);
        await page.puppeteer.mouse.down();
        assert.equal(await activeId(page), 'Text1');
        const [start, end] = await selectionOf(page, 'Text1');
        assert.equal(start, end, 'selected while the press is held');
        await page.puppeteer.mouse.up();
        assert.deepEqual(await selectionOf(page, 'Text1'), [0, 2]);
        await page.click(byId('Text1'));
        const [caret, caretEnd] = await selectionOf(page, 'Text1');
        assert.equal(caret, caretEnd);
    });

    it("a press on the window's ground or a frame keeps the focus and the field as they are", async () => {
        const page = await browser.open();
        await page.click(byId('Text1'));
        await page.keyboard.press('Backspace');
        const frame = await page.puppeteer.$eval('#Frame2', (element) => {
            const box = element.getBoundingClientRect();
            return { x: box.left + box.width * 0.45, y: box.bottom - 6 };
        });
        await page.puppeteer.mouse.click(frame.x, frame.y);
        const ground = await page.puppeteer.$eval('#Form1 .client', (element) => {
            const box = element.getBoundingClientRect();
            return { x: box.left + 4, y: box.bottom - 4 };
        });
        await page.puppeteer.mouse.click(ground.x, ground.y);
        assert.equal(await activeId(page), 'Text1');
        assert.equal(await valueOf(page, 'Text1'), '');
    });

    it('the start option is chosen and has the focus; Tab into the group goes to the chosen one', async () => {
        const page = await browser.open();
        assert.equal(await page.puppeteer.$eval(byId('Option1(0)'), (option) => option.checked), true);
        await page.keyboard.press('ArrowDown');
        assert.equal(await activeId(page), 'Option1(1)');
        assert.equal(await page.puppeteer.$eval(byId('Option1(1)'), (option) => option.checked), true);
        await page.keyboard.press('Tab');
        await page.chord('Shift', 'Tab');
        assert.equal(await activeId(page), 'Option1(1)');
    });

    it('female (weiblich) is what the estimate computes with once chosen', async () => {
        const page = await browser.open();
        await page.click(byId('Option1(1)'));
        await page.click(byId('Check1(0)'));
        await page.click(byId('Text2(0)'));
        await page.keyboard.type('500');
        await page.chord('Alt', 'KeyB');
        // 19.725 g ÷ (0.66 × 75 kg)
        assert.equal(await messageShown(page), Message('0,40'));
    });
});

describe('the tab order', () => {
    const browser = withEngine('chromium');

    it("Tab from the start focus takes the description's focus order, Shift+Tab takes it back", async () => {
        const page = await browser.open();
        const forward = [await activeId(page)];
        for (let i = 1; i < TabStops.length; ++i) {
            await page.keyboard.press('Tab');
            forward.push(await activeId(page));
        }
        assert.deepEqual(forward, TabStops);
        const backward = [await activeId(page)];
        for (let i = 1; i < TabStops.length; ++i) {
            await page.chord('Shift', 'Tab');
            backward.push(await activeId(page));
        }
        assert.deepEqual(backward, [...TabStops].reverse());
    });

    it('past the last control Tab leaves the window; before the first Shift+Tab reaches the menu bar', async () => {
        const page = await browser.open();
        await page.chord('Shift', 'Tab');
        assert.equal(await activeId(page), 'mn_datei');
        await page.focus(byId('Text4'));
        await page.keyboard.press('Tab');
        assert.equal(
            await page.evaluate(() => document.getElementById('Form1').contains(document.activeElement)),
            false,
        );
    });
});

describe('the menu bar', () => {
    const browser = withEngine('chromium');

    it("is a WAI-ARIA menu bar with the description's menus and access keys", async () => {
        const page = await browser.open();
        const bar = await page.puppeteer.$eval('[role="menubar"]', (menubar) =>
            [...menubar.querySelectorAll('[role="menuitem"], [role="separator"]')].map((item) => ({
                id: item.id,
                role: item.getAttribute('role'),
                text: item.textContent,
                key: item.querySelector('u')?.textContent ?? null,
                shortcut: item.getAttribute('aria-keyshortcuts'),
                popup: item.getAttribute('aria-haspopup'),
                inMenu: item.closest('[role="menu"]')?.getAttribute('aria-labelledby') ?? null,
            })),
        );
        assert.deepEqual(bar, [
            {
                id: 'mn_datei',
                role: 'menuitem',
                text: 'Datei',
                key: 'D',
                shortcut: 'Alt+D',
                popup: 'menu',
                inMenu: null,
            },
            { id: 'mn_ende', role: 'menuitem', text: 'Ende', key: 'E', shortcut: 'E', popup: null, inMenu: 'mn_datei' },
            {
                id: 'mn_berechnen',
                role: 'menuitem',
                text: 'Berechnen',
                key: 'B',
                shortcut: 'Alt+B',
                popup: null,
                inMenu: null,
            },
            {
                id: 'mn_hilfe',
                role: 'menuitem',
                text: 'Hilfe',
                key: 'H',
                shortcut: 'Alt+H',
                popup: 'menu',
                inMenu: null,
            },
            {
                id: 'mn_hilfe_prog',
                role: 'menuitem',
                text: 'Hilfe zum Programm',
                key: 'P',
                shortcut: 'P',
                popup: null,
                inMenu: 'mn_hilfe',
            },
            { id: 'mn_leer', role: 'separator', text: '', key: null, shortcut: null, popup: null, inMenu: 'mn_hilfe' },
            {
                id: 'mn_info',
                role: 'menuitem',
                text: 'Info',
                key: null,
                shortcut: null,
                popup: null,
                inMenu: 'mn_hilfe',
            },
        ]);
        // One tab stop for the whole bar.
        assert.deepEqual(
            await page.puppeteer.$$eval('[role="menubar"] [tabindex="0"]', (items) => items.map((item) => item.id)),
            ['mn_datei'],
        );
    });

    // Choosing from the menu takes no focus from the field: it is not left (no refill) nor
    // entered again (no selection), so the estimate reads it as it stands.
    const ways = {
        'a pointer click': (page) => page.click('#mn_berechnen'),
        'Alt+B': (page) => page.chord('Alt', 'KeyB'),
        'F10, Right, Enter': async (page) => {
            await page.keyboard.press('F10');
            await page.keyboard.press('ArrowRight');
            await page.keyboard.press('Enter');
        },
    };
    for (const [way, choose] of Object.entries(ways)) {
        it(`"Berechnen" by ${way} right after emptying the weight computes with it empty`, async () => {
            const page = await browser.open();
            await page.click(byId('Check1(0)'));
            await page.click(byId('Text2(0)'));
            await page.keyboard.type('500');
            await page.click(byId('Text1'));
            await page.keyboard.press('Backspace');
            await choose(page);
            assert.equal(await messageShown(page), WeightPrompt);
            await page.keyboard.press('Enter');
            await messageGone(page);
            assert.equal(await activeId(page), 'Text1');
            assert.equal(await valueOf(page, 'Text1'), '');
            // Leaving it now is a move within the window: the core refills it.
            await page.keyboard.press('Tab');
            assert.equal(await valueOf(page, 'Text1'), '1');
        });
    }

    it('a menu opened by the pointer leaves the focus in the field and closes on a press elsewhere', async () => {
        const page = await browser.open();
        await page.click(byId('Text2(1)'));
        await page.click('#mn_hilfe');
        assert.equal(await page.puppeteer.$eval('#mn_hilfe', (item) => item.getAttribute('aria-expanded')), 'true');
        assert.equal(await activeId(page), 'Text2(1)');
        await page.click(byId('Check1(2)'));
        assert.equal(await page.puppeteer.$$eval('[role="menu"]:not([hidden])', (menus) => menus.length), 0);
    });
});

describe('the window drawn into the page when the site is built', () => {
    const browser = withEngine('chromium');

    // The window's elements as a screen reader and the eye get them: every element's tag,
    // attributes (but the build's numbering) and own text, and where each control is.
    const snapshot = (page) =>
        page.puppeteer.$eval('#Form1', (window) =>
            [...window.querySelectorAll('*')].map((element) => ({
                tag: element.tagName,
                // The build writes the start option's state and the fields' texts as attributes; the
                // program sets them, which is compared below.
                attributes: [...element.attributes]
                    .filter((a) => !['data-n', 'style', 'checked', 'value'].includes(a.name))
                    .map((a) => `${a.name}=${a.value}`)
                    .sort(),
                text: [...element.childNodes]
                    .filter((node) => node.nodeType === Node.TEXT_NODE)
                    .map((node) => node.textContent)
                    .join(''),
                box: element.matches('.placed') ? Object.values(element.getBoundingClientRect().toJSON()) : null,
                value: element.value ?? null,
                checked: element.checked ?? null,
            })),
        );

    it('is the window the program draws itself, once it is started again', async () => {
        const page = await browser.open();
        assert.ok(await page.puppeteer.$('#Form1[data-n]'));
        const drawn = await snapshot(page);
        await page.chord('Alt', 'KeyD');
        await page.keyboard.press('Enter');
        await page.click('.ended button');
        await windowShown(page.puppeteer);
        assert.equal(await page.puppeteer.$('#Form1[data-n]'), null);
        assert.deepEqual(await snapshot(page), drawn);
    });

    it('takes no key and no press until the program runs', async () => {
        // A first visit, in a context of its own: no service worker answers in place of the server.
        const context = await browser.engine.browser.createBrowserContext();
        const page = await pageInLanguage(context, 'de-DE');
        // The module held back until the window has been tried.
        let release;
        const held = new Promise((resolve) => {
            release = resolve;
        });
        await page.setRequestInterception(true);
        page.on('request', async (request) => {
            if (/\/velmuran\.[0-9a-f]{16}\.js$/.test(request.url())) await held;
            request.continue();
        });
        await page.goto(browser.site.url, { waitUntil: 'domcontentloaded' });
        await page.waitForSelector(byId('Text1'));
        await page.click(byId('Text1'));
        await page.keyboard.type('abc');
        await page.click(byId('Check1(0)'));
        assert.equal(await valueOf(page, 'Text1'), '75');
        assert.equal(await page.$eval(byId('Check1(0)'), (check) => check.checked), false);
        release();
        await windowShown(page);
        assert.equal(await computeWorkedExample(page), WorkedExampleMessage);
        await context.close();
    });
});

describe('an error in the page during an event', () => {
    const browser = withEngine('chromium');

    it('leaves no command dead: a message box still closes and typing still works', async () => {
        const page = await browser.open();
        const errors = [];
        page.puppeteer.on('pageerror', (error) => errors.push(error.message));
        // The next replacement of a field's text throws, once, from inside the program's event.
        await page.evaluate(() => {
            const original = HTMLInputElement.prototype.setRangeText;
            HTMLInputElement.prototype.setRangeText = function () {
                HTMLInputElement.prototype.setRangeText = original;
                throw new Error('broken once');
            };
        });
        await page.click(byId('Text2(0)'));
        await page.keyboard.type('5');
        await page.waitFor(() => true);
        assert.deepEqual(errors, ['broken once']);
        await page.click('#mn_berechnen');
        await messageShown(page);
        await page.click('dialog.message button');
        await messageGone(page);
        await page.click(byId('Text2(1)'));
        await page.keyboard.type('25');
        assert.equal(await valueOf(page, 'Text2(1)'), '25');
    });
});

describe('ending the program and starting it again', () => {
    const browser = withEngine('chromium');

    it('"Ende" takes the window away and says so; starting again gives a new window', async () => {
        const page = await browser.open();
        await page.click(byId('Text1'));
        await page.keyboard.type('90');
        await page.chord('Alt', 'KeyD');
        assert.equal(await activeId(page), 'mn_ende');
        await page.keyboard.press('Enter');
        await page.waitFor(() => !document.getElementById('Form1'));
        const ended = await page.puppeteer.$eval('.ended', (line) => ({
            role: line.getAttribute('role'),
            text: line.querySelector('p').textContent,
            button: line.querySelector('button').textContent,
        }));
        assert.deepEqual(ended, { role: 'status', text: 'Das Programm wurde beendet.', button: 'Wieder starten' });
        assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Wieder starten');

        await page.click('.ended button');
        await windowShown(page.puppeteer);
        assert.equal(await page.puppeteer.$$eval('.ended', (lines) => lines.length), 0);
        assert.equal(await valueOf(page, 'Text1'), '75');
        assert.equal(await computeWorkedExample(page), WorkedExampleMessage);
    });
});
