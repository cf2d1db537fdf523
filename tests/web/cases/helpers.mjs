// What the shared cases say often, over the engine-neutral page (engines/page.mjs).
export { Message, WorkedExampleMessage, byId, computeWorkedExample, messageGone, messageShown } from '../support.mjs';
import { byId } from '../support.mjs';

export const activeId = (page) => page.evaluate(() => document.activeElement?.id ?? null);

export const valueOf = (page, id) => page.evaluate((s) => document.querySelector(s).value, byId(id));
