// Every control's accessible name and role as the engine computes them for a screen reader,
// not the text in the elements: a menu item's access key drawn in its own element must not
// split its name ("D atei"); a frame named by its legend, which the reader is not given on its
// own; an option named by no reference. And each field's keypad (with the period) and tooltip.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { Viewports } from '../engines/index.mjs';
import { Project } from '../support.mjs';
import { byId, messageShown } from './helpers.mjs';

const MainWindow = [
    ['Frame1', 'Geschlecht', 'group'],
    ['Frame2', 'Getränkeauswahl und Menge in ml', 'group'],
    ['Frame3', 'Ihr Gewicht in Kg', 'group'],
    ['Frame4', 'Eigene Auswahl', 'group'],
    ['Option1(0)', 'männlich', 'radio'],
    ['Option1(1)', 'weiblich', 'radio'],
    ['Check1(0)', 'Bier', 'checkbox'],
    ['Check1(1)', 'Wein', 'checkbox'],
    ['Check1(2)', 'Sekt', 'checkbox'],
    ['Check1(3)', 'Likör', 'checkbox'],
    ['Check1(4)', 'Schnaps', 'checkbox'],
    ['Text1', 'Gewicht in Kg', 'textbox'],
    ['Text2(0)', 'Bier, Menge in ml', 'textbox'],
    ['Text2(1)', 'Wein, Menge in ml', 'textbox'],
    ['Text2(2)', 'Sekt, Menge in ml', 'textbox'],
    ['Text2(3)', 'Likör, Menge in ml', 'textbox'],
    ['Text2(4)', 'Schnaps, Menge in ml', 'textbox'],
    ['Text3', 'Volumenprozent', 'textbox'],
    ['Text4', 'Getränkemenge in ml', 'textbox'],
    ['mn_datei', 'Datei', 'menuitem'],
    ['mn_berechnen', 'Berechnen', 'menuitem'],
    ['mn_hilfe', 'Hilfe', 'menuitem'],
];
// Entries of closed menus are hidden, so not in the tree: each is asked with its menu open.
const MenuEntries = [
    ['mn_datei', [['mn_ende', 'Ende']]],
    [
        'mn_hilfe',
        [
            ['mn_hilfe_prog', 'Hilfe zum Programm'],
            ['mn_info', 'Info'],
        ],
    ],
];

async function namesOf(page, controls) {
    const found = [];
    for (const [selector, name, role] of controls)
        found.push([selector, await page.accessible(selector, { name, role })]);
    return found;
}
const expected = (controls) => controls.map(([selector, name, role]) => [selector, { name, role }]);

// Each field's keypad (inputmode) and tooltip (title), sorted by id.
const fieldsOf = (page) =>
    page.evaluate(() =>
        [...document.querySelectorAll('#Form1 input[type="text"]')]
            .map((input) => [input.id, input.inputMode, input.title])
            .sort(([a], [b]) => a.localeCompare(b)),
    );
const Fields = ['Text1', 'Text2(0)', 'Text2(1)', 'Text2(2)', 'Text2(3)', 'Text2(4)', 'Text3', 'Text4'];
const Tooltips = ['Text2(0)', 'Text2(1)', 'Text2(2)', 'Text2(3)', 'Text2(4)', 'Text4'];

export default function names(engine) {
    describe(`${engine.name}: accessible names and roles`, () => {
        // The same names in either layout: the column must not change what a screen reader says.
        for (const [layout, viewport] of Object.entries(Viewports)) {
            it(`the main window's controls and the menu bar, ${layout}; every field a keypad with the period`, async () => {
                const page = await engine.open('de-DE', viewport);
                const controls = MainWindow.map(([id, name, role]) => [byId(id), name, role]);
                assert.deepEqual(await namesOf(page, controls), expected(controls));
                for (const [menu, entries] of MenuEntries) {
                    await page.click(`#${menu}`);
                    const items = entries.map(([id, name]) => [`#${id}`, name, 'menuitem']);
                    assert.deepEqual(await namesOf(page, items), expected(items));
                    await page.click(`#${menu}`);
                }
                const fields = await fieldsOf(page);
                assert.deepEqual(
                    fields.map(([id, mode]) => [id, mode]),
                    Fields.map((id) => [id, 'decimal']),
                );
                assert.deepEqual(
                    fields.filter(([, , title]) => title).map(([id, , title]) => [id, title]),
                    Tooltips.map((id) => [id, '1 Liter = 1000']),
                );
                assert.equal(
                    await page.evaluate((s) => document.querySelector(s).title, byId('Check1(0)')),
                    '5,3 Prozent',
                );
                // WebKit reports the element an option is named by as its label, and Orca speaks
                // that as the group's name before the option's ("männlich. männlich."): no option
                // is named by reference.
                assert.deepEqual(
                    await page.evaluate(() =>
                        [...document.querySelectorAll('#Form1 input[type="radio"]')].map((input) =>
                            input.getAttribute('aria-labelledby'),
                        ),
                    ),
                    [null, null],
                );
            });
        }

        it("the info dialog's buttons and a message box's OK", async () => {
            const page = await engine.open();
            await page.click('#mn_hilfe');
            await page.click('#mn_info');
            await page.waitFor(() => document.querySelector('#frmAbout[open]') !== null);
            const buttons = [
                [byId('frmAbout.cmdOK'), 'OK', 'button'],
                [byId('frmAbout.cmdSysInfo'), 'System-Info...', 'button'],
            ];
            assert.deepEqual(await namesOf(page, buttons), expected(buttons));
            await page.click(byId('frmAbout.cmdSysInfo'));
            await messageShown(page);
            const message = [
                ['dialog.message button', 'OK', 'button'],
                ['dialog.message', Project.name, 'alertdialog'],
            ];
            assert.deepEqual(await namesOf(page, message), expected(message));
        });
    });
}
