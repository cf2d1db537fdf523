// Both dialogs: a message box (Berechnen with nothing ticked) and the info dialog, opened and
// closed by keyboard and pointer, with the focus back where it was; and the info dialog's
// disclaimer rendered as the core has it, its double blank after "Warnung:" included.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { Project } from '../support.mjs';
import { Message, activeId, byId, messageGone, messageShown } from './helpers.mjs';

const Disclaimer =
    'Warnung:  Das Ergebnis ist nur ein grober Schätzwert. Für Schäden, die durch die Nutzung dieses Programms enstehen, wird keine Haftung übernommen.';
const SysInfoUnavailable = 'System-Informationen sind augenblicklich nicht verfügbar.';

const infoOpen = (page) => page.waitFor(() => document.querySelector('#frmAbout[open]') !== null);
const infoGone = (page) => page.waitFor(() => !document.getElementById('frmAbout'));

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
                        document.activeElement.id,
                    ];
                }),
                [true, `${Project.name}-Info`, 'frmAbout.cmdOK'],
            );
            await page.chord('Alt', 'KeyS');
            assert.equal(await messageShown(page), SysInfoUnavailable);
            await page.keyboard.press('Enter');
            await messageGone(page);
            assert.equal(await activeId(page), 'frmAbout.cmdSysInfo');
            await page.keyboard.press('Escape');
            await infoGone(page);
            assert.equal(await activeId(page), 'Text2(3)');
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
