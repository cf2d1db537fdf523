// The worked example, a man of 75 kg with Bier 500 ml, by keyboard (Alt+B, and the menu bar by
// F10) and by pointer, with the decimal separator of the browser's language.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { Project } from '../support.mjs';
import { Message, activeId, byId, computeWorkedExample, messageGone, messageShown, valueOf } from './helpers.mjs';

// From the start focus: Tab to Bier, Space ticks it, six more Tabs reach its amount.
async function enterByKeyboard(page) {
    await page.keyboard.press('Tab');
    assert.equal(await activeId(page), 'Check1(0)');
    await page.keyboard.press('Space');
    for (let i = 0; i < 6; ++i) await page.keyboard.press('Tab');
    assert.equal(await activeId(page), 'Text2(0)');
    await page.keyboard.type('500');
}

// Swiss German writes a point: the separator follows the language's conventions, not a rule of
// "German means comma".
const Figures = [
    ['de-DE', '0,38'],
    ['en-US', '0.38'],
    ['de-CH', '0.38'],
    ['fr-FR', '0,38'],
];

export default function workedExample(engine) {
    describe(`${engine.name}: the worked example`, () => {
        // The keys do not depend on the language: by keyboard in one of each separator.
        for (const [language, figure] of Figures.slice(0, 2)) {
            it(`${language}, keyboard only: Tab, Space, typing and Alt+B give ${figure}; Enter closes`, async () => {
                const page = await engine.open(language);
                assert.equal(await page.evaluate(() => navigator.language), language);
                await enterByKeyboard(page);
                await page.chord('Alt', 'KeyB');
                assert.equal(await messageShown(page), Message(figure));
                assert.equal(
                    await page.evaluate(() => document.activeElement.closest('dialog.message') !== null),
                    true,
                );
                await page.keyboard.press('Enter');
                await messageGone(page);
                assert.equal(await activeId(page), 'Text2(0)');
                assert.equal(await valueOf(page, 'Text2(0)'), '500');
            });

            it(`${language}, keyboard only, the menu bar by F10, Right and Enter: ${figure}; Esc closes`, async () => {
                const page = await engine.open(language);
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
        }

        for (const [language, figure] of Figures) {
            it(`${language}, by pointer: ${figure}`, async () => {
                const page = await engine.open(language);
                assert.equal(await page.evaluate(() => navigator.language), language);
                assert.equal(await computeWorkedExample(page), Message(figure));
                assert.equal(await page.evaluate((s) => document.querySelector(s).checked, byId('Check1(0)')), true);
                assert.equal(await page.evaluate(() => document.title), Project.name);
            });
        }
    });
}
