// What the shared cases say often, over the engine-neutral page (engines/page.mjs).
export { byId, computeWorkedExample } from '../support.mjs';
import { byId } from '../support.mjs';

export const Message = (figure) => `Ihr Blutalkoholgehalt beträgt ${figure} Promille !`;

export const activeId = (page) => page.evaluate(() => document.activeElement?.id ?? null);

export const valueOf = (page, id) => page.evaluate((s) => document.querySelector(s).value, byId(id));

// The open message box's prompt, once there is one.
export const messageShown = (page) => page.waitFor(() => document.querySelector('dialog.message[open] p')?.textContent);

export const messageGone = (page) => page.waitFor(() => !document.querySelector('dialog.message'));
