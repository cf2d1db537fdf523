// The page's two windows in Debian's Chromium, driven as a person would, by real key presses,
// pointer clicks and pastes: the worked example in German and English, typing a word at once and
// dropping text, the menu bar, the info dialog, the tab order (tests/support/tab_stops.hpp, as
// JSON from C++), ending the program and starting it again.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import {
    Message,
    Project,
    WorkedExampleMessage,
    byId,
    computeWorkedExample,
    messageShown,
    pageInLanguage,
    sharedTables,
    windowShown,
    withBrowser,
} from './support.mjs';

const { name: ProjectName, version: ProjectVersion } = Project;
const { tabStops: TabStops } = sharedTables();

// Pasting reads the clipboard the test writes.
const Clipboard = ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write'];
const WeightPrompt = 'Bitte geben Sie Ihr Gewicht in Kg ein.';
const SysInfoUnavailable = 'System-Informationen sind augenblicklich nicht verfügbar.';

const activeId = (page) => page.evaluate(() => document.activeElement?.id ?? null);
const valueOf = (page, id) => page.$eval(byId(id), (field) => field.value);
const selectionOf = (page, id) => page.$eval(byId(id), (field) => [field.selectionStart, field.selectionEnd]);

async function chord(page, modifier, key) {
    await page.keyboard.down(modifier);
    await page.keyboard.press(key);
    await page.keyboard.up(modifier);
}

async function messageGone(page) {
    await page.waitForFunction(() => !document.querySelector('dialog.message'));
}

describe('the worked example: a man of 75 kg, Bier 500 ml', () => {
    const browser = withBrowser({ permissions: Clipboard });

    // From the start focus: Tab to Bier, Space ticks it, six more Tabs reach its amount.
    async function enterByKeyboard(page) {
        await page.keyboard.press('Tab');
        assert.equal(await activeId(page), 'Check1(0)');
        await page.keyboard.press('Space');
        for (let i = 0; i < 6; ++i) await page.keyboard.press('Tab');
        assert.equal(await activeId(page), 'Text2(0)');
        await page.keyboard.type('500');
    }

    for (const [language, figure] of [
        ['de-DE', '0,38'],
        ['en-US', '0.38'],
    ]) {
        it(`${language}, keyboard only, Alt+B: ${figure}; Enter closes and the focus is back`, async () => {
            const page = await browser.open(language);
            await enterByKeyboard(page);
            await chord(page, 'Alt', 'KeyB');
            assert.equal(await messageShown(page), Message(figure));
            assert.equal(await page.evaluate(() => document.activeElement.closest('dialog.message') !== null), true);
            await page.keyboard.press('Enter');
            await messageGone(page);
            assert.equal(await activeId(page), 'Text2(0)');
            assert.equal(await valueOf(page, 'Text2(0)'), '500');
        });

        it(`${language}, keyboard only, the menu bar by F10, Right and Enter: ${figure}`, async () => {
            const page = await browser.open(language);
            await enterByKeyboard(page);
            await page.keyboard.press('F10');
            assert.equal(await activeId(page), 'mn_datei');
            await page.keyboard.press('ArrowRight');
            assert.equal(await activeId(page), 'mn_berechnen');
            await page.keyboard.press('Enter');
            assert.equal(await messageShown(page), Message(figure));
            await page.keyboard.press('Escape');
            await messageGone(page);
            assert.equal(await activeId(page), 'Text2(0)');
        });

        it(`${language}, by pointer: ${figure}`, async () => {
            const page = await browser.open(language);
            assert.equal(await computeWorkedExample(page), Message(figure));
            assert.equal(await page.evaluate(() => document.title), ProjectName);
        });
    }
});

// The entry-case table itself is a shared case (cases/entry_cases.case.mjs), which Chromium runs
// too; here what only Chromium's protocol can send.
describe('the entry cases, typed and pasted into the real fields', () => {
    const browser = withBrowser({ permissions: Clipboard });

    // A phone keyboard may send a word at once: each of its characters is typed on its own, so a
    // refused one lets the others through (a paste of the same would be refused whole).
    it('several characters typed at once each pass the typing rule', async () => {
        const page = await browser.open();
        const typeAtOnce = (id, text) =>
            page.$eval(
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
        assert.equal(await typeAtOnce('Text2(1)', '1,5'), '15');
        assert.equal(await typeAtOnce('Text1', '8a0 kg'), '80');
        assert.equal(await typeAtOnce('Text3', '123'), '12');
    });

    it('a drop goes through the same check as a paste', async () => {
        const page = await browser.open();
        const drop = (id, text) =>
            page.$eval(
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
        assert.equal(await drop('Text4', '1,5'), '1234');
    });
});

describe('entering and leaving a field', () => {
    const browser = withBrowser({ permissions: Clipboard });

    it('a press selects the whole text once it is through; a second press places the caret', async () => {
        const page = await browser.open();
        const field = await page.$eval(byId('Text1'), (element) => {
            const box = element.getBoundingClientRect();
            return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
        });
        await page.mouse.move(field.x, field.y);
        await page.mouse.down();
        assert.equal(await activeId(page), 'Text1');
        const [start, end] = await selectionOf(page, 'Text1');
        assert.equal(start, end, 'selected while the press is held');
        await page.mouse.up();
        assert.deepEqual(await selectionOf(page, 'Text1'), [0, 2]);
        await page.click(byId('Text1'));
        const [caret, caretEnd] = await selectionOf(page, 'Text1');
        assert.equal(caret, caretEnd);
    });

    it("a press on the window's ground or a frame keeps the focus and the field as they are", async () => {
        const page = await browser.open();
        await page.click(byId('Text1'));
        await page.keyboard.press('Backspace');
        const frame = await page.$eval('#Frame2', (element) => {
            const box = element.getBoundingClientRect();
            return { x: box.left + box.width * 0.45, y: box.bottom - 6 };
        });
        await page.mouse.click(frame.x, frame.y);
        const ground = await page.$eval('#Form1 .client', (element) => {
            const box = element.getBoundingClientRect();
            return { x: box.left + 4, y: box.bottom - 4 };
        });
        await page.mouse.click(ground.x, ground.y);
        assert.equal(await activeId(page), 'Text1');
        assert.equal(await valueOf(page, 'Text1'), '');
    });

    it('the start option is chosen and has the focus; Tab into the group goes to the chosen one', async () => {
        const page = await browser.open();
        assert.equal(await page.$eval(byId('Option1(0)'), (option) => option.checked), true);
        await page.keyboard.press('ArrowDown');
        assert.equal(await activeId(page), 'Option1(1)');
        assert.equal(await page.$eval(byId('Option1(1)'), (option) => option.checked), true);
        await page.keyboard.press('Tab');
        await chord(page, 'Shift', 'Tab');
        assert.equal(await activeId(page), 'Option1(1)');
    });

    it('female (weiblich) is what the estimate computes with once chosen', async () => {
        const page = await browser.open();
        await page.click(byId('Option1(1)'));
        await page.click(byId('Check1(0)'));
        await page.click(byId('Text2(0)'));
        await page.keyboard.type('500');
        await chord(page, 'Alt', 'KeyB');
        // 19.725 g ÷ (0.66 × 75 kg)
        assert.equal(await messageShown(page), Message('0,40'));
    });
});

describe('the tab order', () => {
    const browser = withBrowser({ permissions: Clipboard });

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
            await chord(page, 'Shift', 'Tab');
            backward.push(await activeId(page));
        }
        assert.deepEqual(backward, [...TabStops].reverse());
    });

    it('past the last control Tab leaves the window; before the first Shift+Tab reaches the menu bar', async () => {
        const page = await browser.open();
        await chord(page, 'Shift', 'Tab');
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
    const browser = withBrowser({ permissions: Clipboard });

    it("is a WAI-ARIA menu bar with the description's menus and access keys", async () => {
        const page = await browser.open();
        const bar = await page.$eval('[role="menubar"]', (menubar) =>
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
            await page.$$eval('[role="menubar"] [tabindex="0"]', (items) => items.map((item) => item.id)),
            ['mn_datei'],
        );
    });

    it('arrow keys, Home and End move, wrap and open; Esc closes, then gives the focus back', async () => {
        const page = await browser.open();
        const expanded = (id) => page.$eval(`#${id}`, (item) => item.getAttribute('aria-expanded'));
        const steps = [
            ['F10', 'mn_datei'],
            ['ArrowRight', 'mn_berechnen'],
            ['End', 'mn_hilfe'],
            ['Home', 'mn_datei'],
            ['ArrowLeft', 'mn_hilfe'],
            ['ArrowDown', 'mn_hilfe_prog'],
            ['ArrowDown', 'mn_info'],
            ['ArrowDown', 'mn_hilfe_prog'],
            ['ArrowUp', 'mn_info'],
            ['Home', 'mn_hilfe_prog'],
            ['End', 'mn_info'],
            ['ArrowRight', 'mn_ende'],
            ['Escape', 'mn_datei'],
            ['Escape', 'Option1(0)'],
        ];
        for (const [key, expected] of steps) {
            await page.keyboard.press(key);
            assert.equal(await activeId(page), expected, `after ${key}`);
            if (expected === 'mn_ende') assert.equal(await expanded('mn_hilfe'), 'false');
            if (expected === 'mn_ende') assert.equal(await expanded('mn_datei'), 'true');
        }
        assert.equal(await expanded('mn_datei'), 'false');
        assert.equal(await page.$$eval('[role="menu"]:not([hidden])', (menus) => menus.length), 0);
    });

    it('"Hilfe zum Programm" does nothing, by its access key in the open menu, and the focus is back', async () => {
        const page = await browser.open();
        await page.focus(byId('Text3'));
        await chord(page, 'Alt', 'KeyH');
        assert.equal(await activeId(page), 'mn_hilfe_prog');
        await page.keyboard.press('KeyP');
        assert.equal(await activeId(page), 'Text3');
        assert.equal(await page.$$eval('dialog', (dialogs) => dialogs.length), 0);
        assert.equal(await page.$$eval('[role="menu"]:not([hidden])', (menus) => menus.length), 0);
    });

    // Choosing from the menu takes no focus from the field: it is not left (no refill) nor
    // entered again (no selection), so the estimate reads it as it stands.
    const ways = {
        'a pointer click': (page) => page.click('#mn_berechnen'),
        'Alt+B': (page) => chord(page, 'Alt', 'KeyB'),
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
        assert.equal(await page.$eval('#mn_hilfe', (item) => item.getAttribute('aria-expanded')), 'true');
        assert.equal(await activeId(page), 'Text2(1)');
        await page.click(byId('Check1(2)'));
        assert.equal(await page.$$eval('[role="menu"]:not([hidden])', (menus) => menus.length), 0);
    });
});

describe('the info dialog', () => {
    const browser = withBrowser({ permissions: Clipboard });

    async function openInfo(page) {
        await page.click('#mn_hilfe');
        await page.click('#mn_info');
        return page.waitForSelector('#frmAbout[open]');
    }

    it("shows the description's texts, modally, with the focus on OK", async () => {
        const page = await browser.open();
        await chord(page, 'Alt', 'KeyH');
        await page.keyboard.press('ArrowDown');
        await page.keyboard.press('Enter');
        await page.waitForSelector('#frmAbout[open]');
        const texts = await page.$eval('#frmAbout', (dialog) => ({
            modal: dialog.matches(':modal'),
            title: dialog.querySelector('.title').textContent,
            name: dialog.getAttribute('aria-labelledby'),
            controls: [...dialog.querySelectorAll('.control')].map((control) => [control.id, control.textContent]),
        }));
        assert.equal(texts.modal, true);
        assert.equal(texts.title, `${ProjectName}-Info`);
        assert.equal(texts.name, 'frmAbout.title');
        assert.deepEqual(texts.controls, [
            ['frmAbout.cmdOK', 'OK'],
            ['frmAbout.cmdSysInfo', 'System-Info...'],
            ['frmAbout.picIcon', ''],
            ['frmAbout.lblTitle', ProjectName],
            ['frmAbout.lblVersion', `Version ${ProjectVersion}`],
            ['frmAbout.lblDescription', 'Dieses Programm ist Freeware und darf kostenlos weitergegeben werden.'],
            ['frmAbout.Label1', `Autor: das ${ProjectName}-Team`],
            ['frmAbout.Line1(1)', ''],
            ['frmAbout.Line1(0)', ''],
            [
                'frmAbout.lblDisclaimer',
                'Warnung:  Das Ergebnis ist nur ein grober Schätzwert. Für Schäden, die durch die Nutzung dieses Programms enstehen, wird keine Haftung übernommen.',
            ],
        ]);
        assert.equal(await activeId(page), 'frmAbout.cmdOK');
        assert.deepEqual(await page.$$eval('#frmAbout button u', (keys) => keys.map((key) => key.textContent)), [
            'O',
            'S',
        ]);
    });

    for (const key of ['Enter', 'Escape', 'Alt+KeyO']) {
        it(`${key} presses OK, and the focus is back where it was`, async () => {
            const page = await browser.open();
            await page.click(byId('Text2(3)'));
            await openInfo(page);
            if (key.startsWith('Alt+')) await chord(page, 'Alt', key.slice(4));
            else await page.keyboard.press(key);
            await page.waitForFunction(() => !document.getElementById('frmAbout'));
            assert.equal(await activeId(page), 'Text2(3)');
        });
    }

    for (const press of ['click', 'Alt+S']) {
        it(`"System-Info..." by ${press} shows the one message over it; then the focus is back on the button`, async () => {
            const page = await browser.open();
            await openInfo(page);
            if (press === 'click') await page.click(byId('frmAbout.cmdSysInfo'));
            else await chord(page, 'Alt', 'KeyS');
            assert.equal(await messageShown(page), SysInfoUnavailable);
            assert.equal(await page.$eval('dialog.message .title', (title) => title.textContent), ProjectName);
            await page.keyboard.press('Enter');
            await messageGone(page);
            assert.equal(await activeId(page), 'frmAbout.cmdSysInfo');
            assert.equal(await page.$eval('#frmAbout', (dialog) => dialog.open), true);
        });
    }
});

describe('the window drawn into the page when the site is built', () => {
    const browser = withBrowser({ permissions: Clipboard });

    // The window's elements as a screen reader and the eye get them: every element's tag,
    // attributes (but the build's numbering) and own text, and where each control is.
    const snapshot = (page) =>
        page.$eval('#Form1', (window) =>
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
        assert.ok(await page.$('#Form1[data-n]'));
        const drawn = await snapshot(page);
        await chord(page, 'Alt', 'KeyD');
        await page.keyboard.press('Enter');
        await page.click('.ended button');
        await windowShown(page);
        assert.equal(await page.$('#Form1[data-n]'), null);
        assert.deepEqual(await snapshot(page), drawn);
    });

    it('takes no key and no press until the program runs', async () => {
        // A first visit, in a context of its own: no service worker answers in place of the server.
        const context = await browser.chromium.browser.createBrowserContext();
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
    const browser = withBrowser();

    it('leaves no command dead: a message box still closes and typing still works', async () => {
        const page = await browser.open();
        const errors = [];
        page.on('pageerror', (error) => errors.push(error.message));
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
        await page.waitForFunction(() => true);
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
    const browser = withBrowser({ permissions: Clipboard });

    it('"Ende" takes the window away and says so; starting again gives a new window', async () => {
        const page = await browser.open();
        await page.click(byId('Text1'));
        await page.keyboard.type('90');
        await chord(page, 'Alt', 'KeyD');
        assert.equal(await activeId(page), 'mn_ende');
        await page.keyboard.press('Enter');
        await page.waitForFunction(() => !document.getElementById('Form1'));
        const ended = await page.$eval('.ended', (line) => ({
            role: line.getAttribute('role'),
            text: line.querySelector('p').textContent,
            button: line.querySelector('button').textContent,
        }));
        assert.deepEqual(ended, { role: 'status', text: 'Das Programm wurde beendet.', button: 'Wieder starten' });
        assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Wieder starten');

        await page.click('.ended button');
        await windowShown(page);
        assert.equal(await page.$$eval('.ended', (lines) => lines.length), 0);
        assert.equal(await valueOf(page, 'Text1'), '75');
        assert.equal(await computeWorkedExample(page), WorkedExampleMessage);
    });
});
