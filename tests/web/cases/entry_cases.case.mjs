// The entry-case table every front end is driven through (tests/support/entry_cases.hpp, as JSON
// from C++): each typed with real key events or pasted from the clipboard.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { sharedTables } from '../support.mjs';
import { activeId, byId, valueOf } from './helpers.mjs';

const { entryCases: EntryCases } = sharedTables();

export default function entryCases(engine) {
    describe(`${engine.name}: the entry cases`, () => {
        for (const entry of EntryCases) {
            it(`${entry.name}: ${entry.field} "${entry.start}" gives "${entry.expected}"`, async () => {
                const page = await engine.open();
                // The start text, typed; then out of the field and back into it by the keyboard.
                await page.focus(byId(entry.field));
                await page.evaluate((s) => document.querySelector(s).select(), byId(entry.field));
                await page.keyboard.type(entry.start);
                await page.chord('Shift', 'Tab');
                await page.keyboard.press('Tab');
                assert.equal(await activeId(page), entry.field);
                assert.equal(await valueOf(page, entry.field), entry.start);
                if (entry.entry === 'TabThenEnd') await page.keyboard.press('End');

                if (entry.action === 'Type') {
                    for (const character of entry.input) {
                        if (character === '\b') await page.keyboard.press('Backspace');
                        else if (character === '\r') await page.keyboard.press('Enter');
                        else await page.keyboard.type(character);
                    }
                } else {
                    await page.paste(entry.input);
                }
                if (entry.leave) {
                    await page.keyboard.press('Tab');
                    assert.notEqual(await activeId(page), entry.field);
                }
                assert.equal(await valueOf(page, entry.field), entry.expected);
            });
        }
    });
}
