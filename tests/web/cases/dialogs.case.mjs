// Both dialogs: a message box (Berechnen with nothing ticked) and the info dialog with the
// description's texts, opened and closed by keyboard and pointer (OK by Enter, Esc and Alt+O;
// "System-Info..." by Alt+S and by a press), with the focus back where it was; and the info
// dialog's disclaimer rendered as the core has it, its double blank after "Warnung:" included.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { Project } from '../support.mjs';
import { Message, activeId, byId, messageGone, messageShown } from './helpers.mjs';

const Disclaimer =
    'Warnung:  Das Ergebnis ist nur ein grober Schätzwert. Für Schäden, die durch die Nutzung dieses Programms enstehen, wird keine Haftung übernommen.';
const SysInfoUnavailable = 'System-Informationen sind augenblicklich nicht verfügbar.';

// The info dialog's controls in the description's order, with their texts.
const InfoControls = [
    ['frmAbout.cmdOK', 'OK'],
    ['frmAbout.cmdSysInfo', 'System-Info...'],
    ['frmAbout.picIcon', ''],
    ['frmAbout.lblTitle', Project.name],
    ['frmAbout.lblVersion', `Version ${Project.version}`],
    ['frmAbout.lblDescription', 'Dieses Programm ist Freeware und darf kostenlos weitergegeben werden.'],
    ['frmAbout.Label1', `Autor: das ${Project.name}-Team`],
    ['frmAbout.Line1(1)', ''],
    ['frmAbout.Line1(0)', ''],
    ['frmAbout.lblDisclaimer', Disclaimer],
];

const infoOpen = (page) => page.waitFor(() => document.querySelector('#frmAbout[open]') !== null);
const infoGone = (page) => page.waitFor(() => !document.getElementById('frmAbout'));

// "System-Info..." pressed: its one message over the info dialog, closed by Enter, and the focus
// back on the button, the info dialog still open.
async function sysInfoShownOverInfo(page) {
    assert.equal(await messageShown(page), SysInfoUnavailable);
    assert.equal(await page.evaluate(() => document.querySelector('dialog.message .title').textContent), Project.name);
    await page.keyboard.press('Enter');
    await messageGone(page);
    assert.equal(await activeId(page), 'frmAbout.cmdSysInfo');
    assert.equal(await page.evaluate(() => document.getElementById('frmAbout').open), true);
}

export default function dialogs(engine) {
    describe(`${engine.name}: the dialogs`, () => {
        it('a message box is modal, titled with the program, and OK by pointer closes it', async () => {
            const page = await engine.open();
            await page.click(byId('Text3'));
            await page.click('#mn_berechnen');
            assert.equal(await messageShown(page), Message('0,00'));
            assert.deepEqual(
                await page.evaluate(() => {
                    const box = document.querySelector('dialog.message');
                    return [
                        box.matches(':modal'),
                        box.querySelector('.title').textContent,
                        box.contains(document.activeElement),
                    ];
                }),
                [true, Project.name, true],
            );
            await page.click('dialog.message button');
            await messageGone(page);
            assert.equal(await activeId(page), 'Text3');
        });

        it('the info dialog by keyboard: its texts, Alt+S over it, Enter, then Esc, and the focus back', async () => {
            const page = await engine.open();
            await page.focus(byId('Text2(3)'));
            await page.chord('Alt', 'KeyH');
            await page.keyboard.press('ArrowDown');
            await page.keyboard.press('Enter');
            await infoOpen(page);
            assert.deepEqual(
                await page.evaluate(() => {
                    const dialog = document.getElementById('frmAbout');
                    return [
                        dialog.matches(':modal'),
                        dialog.querySelector('.title').textContent,
                        dialog.getAttribute('aria-labelledby'),
                        document.activeElement.id,
                    ];
                }),
                [true, `${Project.name}-Info`, 'frmAbout.title', 'frmAbout.cmdOK'],
            );
            assert.deepEqual(
                await page.evaluate(() =>
                    [...document.querySelectorAll('#frmAbout .control')].map((control) => [
                        control.id,
                        control.textContent,
                    ]),
                ),
                InfoControls,
            );
            assert.deepEqual(
                await page.evaluate(() =>
                    [...document.querySelectorAll('#frmAbout button u')].map((key) => key.textContent),
                ),
                ['O', 'S'],
            );
            await page.chord('Alt', 'KeyS');
            await sysInfoShownOverInfo(page);
            await page.keyboard.press('Escape');
            await infoGone(page);
            assert.equal(await activeId(page), 'Text2(3)');
        });

        for (const key of ['Enter', 'Escape', 'Alt+KeyO']) {
            it(`the info dialog opened by pointer: ${key} presses OK, and the focus is back where it was`, async () => {
                const page = await engine.open();
                await page.click(byId('Text2(3)'));
                await page.click('#mn_hilfe');
                await page.click('#mn_info');
                await infoOpen(page);
                if (key.startsWith('Alt+')) await page.chord('Alt', key.slice(4));
                else await page.keyboard.press(key);
                await infoGone(page);
                assert.equal(await activeId(page), 'Text2(3)');
            });
        }

        it('"System-Info..." by pointer shows the one message over the info dialog', async () => {
            const page = await engine.open();
            await page.click('#mn_hilfe');
            await page.click('#mn_info');
            await infoOpen(page);
            await page.click(byId('frmAbout.cmdSysInfo'));
            await sysInfoShownOverInfo(page);
        });

        it('the disclaimer is rendered with both blanks after "Warnung:"', async () => {
            const page = await engine.open();
            await page.click('#mn_hilfe');
            await page.click('#mn_info');
            await infoOpen(page);
            // innerText is the text as laid out: blanks the style collapses are gone from it.
            const rendered = await page.evaluate(
                (s) => document.querySelector(s).innerText,
                byId('frmAbout.lblDisclaimer'),
            );
            assert.equal(rendered, Disclaimer);
            await page.click(byId('frmAbout.cmdOK'));
            await infoGone(page);
        });
    });
}
