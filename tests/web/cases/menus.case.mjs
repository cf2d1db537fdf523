// The menu bar by keyboard: F10 and the arrow keys, Home and End, Esc, an access key alone in an
// open menu, and "Berechnen" chosen so.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { WorkedExampleMessage, activeId, byId, messageGone, messageShown } from './helpers.mjs';

export default function menus(engine) {
    describe(`${engine.name}: the menu bar by keyboard`, () => {
        it('arrow keys, Home and End move, wrap and open; Esc closes, then gives the focus back; F10 in and out', async () => {
            const page = await engine.open();
            // Each key, the item it reaches, and which of the two menus is open then (each says
            // "true" or "false" in aria-expanded).
            const steps = [
                ['F10', 'mn_datei', []],
                ['ArrowRight', 'mn_berechnen', []],
                ['End', 'mn_hilfe', []],
                ['Home', 'mn_datei', []],
                ['ArrowLeft', 'mn_hilfe', []],
                ['ArrowDown', 'mn_hilfe_prog', ['mn_hilfe']],
                ['ArrowDown', 'mn_info', ['mn_hilfe']],
                ['ArrowDown', 'mn_hilfe_prog', ['mn_hilfe']],
                ['ArrowUp', 'mn_info', ['mn_hilfe']],
                ['Home', 'mn_hilfe_prog', ['mn_hilfe']],
                ['End', 'mn_info', ['mn_hilfe']],
                ['ArrowRight', 'mn_ende', ['mn_datei']],
                ['Escape', 'mn_datei', []],
                ['Escape', 'Option1(0)', []],
                // F10 again leaves the bar, and with a menu open shuts it too.
                ['F10', 'mn_datei', []],
                ['F10', 'Option1(0)', []],
                ['F10', 'mn_datei', []],
                ['ArrowDown', 'mn_ende', ['mn_datei']],
                ['F10', 'Option1(0)', []],
            ];
            const expandedMenus = () =>
                page.evaluate(() =>
                    ['mn_datei', 'mn_hilfe']
                        .map((id) => [id, document.getElementById(id).getAttribute('aria-expanded')])
                        .filter(([, expanded]) => expanded !== 'false')
                        .map(([id, expanded]) => (expanded === 'true' ? id : `${id} ${expanded}`)),
                );
            const reached = [];
            for (const [key] of steps) {
                await page.keyboard.press(key);
                reached.push([key, await activeId(page), await expandedMenus()]);
            }
            assert.deepEqual(reached, steps);
            assert.equal(await page.evaluate(() => document.querySelectorAll('[role="menu"]:not([hidden])').length), 0);
        });

        it('Shift+Tab from the first control reaches the bar; Right and Enter compute', async () => {
            const page = await engine.open();
            await page.click(byId('Check1(0)'));
            await page.click(byId('Text2(0)'));
            await page.keyboard.type('500');
            await page.click(byId('Option1(0)'));
            await page.chord('Shift', 'Tab');
            assert.equal(await activeId(page), 'mn_datei');
            await page.keyboard.press('ArrowRight');
            await page.keyboard.press('Enter');
            assert.equal(await messageShown(page), WorkedExampleMessage);
            await page.keyboard.press('Escape');
            await messageGone(page);
        });

        it('Alt+H opens "Hilfe" at its first entry; its access key P chooses it and the focus is back', async () => {
            const page = await engine.open();
            await page.focus(byId('Text3'));
            await page.chord('Alt', 'KeyH');
            assert.equal(await activeId(page), 'mn_hilfe_prog');
            await page.keyboard.press('KeyP');
            assert.equal(await activeId(page), 'Text3');
            assert.equal(
                await page.evaluate(() => document.querySelectorAll('dialog, [role="menu"]:not([hidden])').length),
                0,
            );
        });
    });
}
