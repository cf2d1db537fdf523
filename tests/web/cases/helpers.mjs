// What the browser tests say often, over any page with evaluate: the engine-neutral one
// (engines/page.mjs) of the shared cases and of windows.test.mjs, or Puppeteer's own.
export { Message, WorkedExampleMessage, byId, computeWorkedExample, messageGone, messageShown } from '../support.mjs';
import { byId } from '../support.mjs';

export const activeId = (page) => page.evaluate(() => document.activeElement?.id ?? null);

export const valueOf = (page, id) => page.evaluate((s) => document.querySelector(s).value, byId(id));

// A field's selection: [start, end].
export const selectionOf = (page, id) =>
    page.evaluate((s) => {
        const field = document.querySelector(s);
        return [field.selectionStart, field.selectionEnd];
    }, byId(id));
