// An emptied field is refilled when it is left for another control of the window, however the
// engine reports the move: after the window was left by Tab and entered again by a press, and
// with a check box or option that the engine does not focus (or with no focus events at all),
// put on this engine by the page script below. Left for nothing of the window, it stays empty.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { activeId, byId, valueOf } from './helpers.mjs';

// What some engines do differently when the focus moves, put on the engine under test.
const FocusQuirks = {
    // Safari, and Firefox on macOS, focus no pressed check box or option: the field loses the
    // focus to nothing, as the press's own default action, once the page's listeners ran.
    'a pressed check box or option is not focused': () =>
        window.addEventListener('mousedown', (event) => {
            if (event.target.closest('label')?.querySelector('input[type=checkbox], input[type=radio]')) {
                event.preventDefault();
                document.activeElement?.blur();
            }
        }),
    // Firefox, once the window was left by Tab, moves the focus by presses without a focus or
    // blur event until the page has the system's focus again.
    'no focus events reach the page': () => {
        for (const type of ['focus', 'blur', 'focusin', 'focusout'])
            window.addEventListener(type, (event) => event.stopImmediatePropagation(), true);
    },
};

async function emptied(page, id) {
    await page.click(byId(id));
    await page.waitFor((s) => document.activeElement === document.querySelector(s), byId(id));
    // Entered by a press, the field is selected once the press is through: Backspace empties it.
    await page.keyboard.press('Backspace');
    assert.equal(await valueOf(page, id), '');
}

export default function refill(engine) {
    describe(`${engine.name}: refilling an emptied field`, () => {
        it('left by Tab past the last control it stays empty; pressed again and left for another field, it is refilled', async () => {
            const page = await engine.open();
            await emptied(page, 'Text4');
            await page.keyboard.press('Tab');
            assert.notEqual(await activeId(page), 'Text4');
            assert.equal(await valueOf(page, 'Text4'), '');
            await page.click(byId('Text4'));
            await page.click(byId('Text3'));
            assert.equal(await valueOf(page, 'Text4'), '0');
            // Text3 was entered: its text is selected, and typing replaces it.
            await page.keyboard.type('7');
            assert.equal(await valueOf(page, 'Text3'), '7');
        });

        for (const target of ['Check1(1)', 'Option1(1)']) {
            it(`left for ${target} by a press, it is refilled`, async () => {
                const page = await engine.open();
                await emptied(page, 'Text1');
                await page.click(byId(target));
                assert.equal(await valueOf(page, 'Text1'), '1');
            });
        }

        for (const [quirk, install] of Object.entries(FocusQuirks)) {
            for (const target of ['Check1(1)', 'Option1(1)', 'Text3']) {
                it(`${quirk}: left for ${target} by a press, it is refilled`, async () => {
                    const page = await engine.open();
                    await emptied(page, 'Text4');
                    await page.evaluate(install);
                    await page.click(byId(target));
                    assert.equal(await valueOf(page, 'Text4'), '0');
                    if (target === 'Text3') {
                        await page.keyboard.type('7');
                        assert.equal(await valueOf(page, 'Text3'), '7');
                    }
                });
            }
        }
    });
}
