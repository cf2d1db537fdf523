// What the shared cases say often, over the engine-neutral page (engines/page.mjs).
export { byId } from '../support.mjs';
import { byId } from '../support.mjs';

export const Message = (figure) => `Ihr Blutalkoholgehalt beträgt ${figure} Promille !`;

export const activeId = (page) => page.evaluate(() => document.activeElement?.id ?? null);

export const valueOf = (page, id) => page.evaluate((s) => document.querySelector(s).value, byId(id));

// The open message box's prompt, once there is one.
export const messageShown = (page) => page.waitFor(() => document.querySelector('dialog.message[open] p')?.textContent);

export const messageGone = (page) => page.waitFor(() => !document.querySelector('dialog.message'));

// The worked example by pointer: a man (the start) of 75 kg ticks Bier and enters 500 ml, then
// picks "Berechnen". Returns the message shown, after closing it by its button.
export async function computeWorkedExample(page) {
    await page.click(byId('Check1(0)'));
    // Entered by a press, the field selects its text once the press is through: typing replaces it.
    await page.click(byId('Text2(0)'));
    await page.keyboard.type('500');
    await page.click('#mn_berechnen');
    const message = await messageShown(page);
    await page.click('dialog.message button');
    await messageGone(page);
    return message;
}
