// The page's layouts in Chromium: at a desktop width and on a phone, axe-core finds no
// accessibility violation in either window or the message box. What every engine measures of both
// layouts (every control at its place, captions whole, nothing covered, the column on a phone) is
// a shared case, cases/layouts.case.mjs, and so are the accessible names (cases/names.case.mjs).
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { axeViolations } from './axe.mjs';
import { Viewports, withChromium } from './engines/index.mjs';
import { messageShown } from './support.mjs';

async function openInfo(page) {
    await page.click('#mn_hilfe');
    await page.click('#mn_info');
    await page.waitForSelector('#frmAbout[open]');
}

for (const [name, viewport] of Object.entries(Viewports)) {
    describe(`the ${name} layout (${viewport.width} px)`, () => {
        const browser = withChromium();
        let page;
        const open = async () => {
            page = await browser.open('de-DE', viewport);
            return page;
        };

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
    });
}
