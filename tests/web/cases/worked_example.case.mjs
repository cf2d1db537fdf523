// The worked example, a man of 75 kg with Bier 500 ml, by keyboard and by pointer, with the
// decimal separator of the browser's language.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { Message, activeId, byId, computeWorkedExample, messageGone, messageShown, valueOf } from './helpers.mjs';

export default function workedExample(engine) {
    describe(`${engine.name}: the worked example`, () => {
        for (const [language, figure] of [
            ['de-DE', '0,38'],
            ['en-US', '0.38'],
        ]) {
            it(`${language}, keyboard only: Tab, Space, typing and Alt+B give ${figure}; Enter closes`, async () => {
                const page = await engine.open(language);
                assert.equal(await page.evaluate(() => navigator.language), language);
                await page.keyboard.press('Tab');
                assert.equal(await activeId(page), 'Check1(0)');
                await page.keyboard.press('Space');
                for (let i = 0; i < 6; ++i) await page.keyboard.press('Tab');
                assert.equal(await activeId(page), 'Text2(0)');
                await page.keyboard.type('500');
                await page.chord('Alt', 'KeyB');
                assert.equal(await messageShown(page), Message(figure));
                await page.keyboard.press('Enter');
                await messageGone(page);
                assert.equal(await activeId(page), 'Text2(0)');
                assert.equal(await valueOf(page, 'Text2(0)'), '500');
            });

            it(`${language}, by pointer: ${figure}`, async () => {
                const page = await engine.open(language);
                assert.equal(await computeWorkedExample(page), Message(figure));
                assert.equal(await page.evaluate((s) => document.querySelector(s).checked, byId('Check1(0)')), true);
            });
        }
    });
}
