// What the shared cases may do with a page, whatever engine shows it. An adapter supplies the
// few primitives (evaluate, click, the keys, the accessible name and role, a screenshot); the
// rest is built on them here, the same for every engine.
import { waitInPage } from '../support.mjs';

export class EnginePage {
    // The engine's name, for the cases that must say where an engine differs.
    engine;

    // The viewport the page got: { width, height } in CSS px.
    viewport;

    constructor(engine) {
        this.engine = engine;
        this.keyboard = {
            press: (key) => this.keys([{ down: key }, { up: key }]),
            down: (key) => this.keys([{ down: key }]),
            up: (key) => this.keys([{ up: key }]),
            type: (text) => this.keys([...text].flatMap((character) => [{ down: character }, { up: character }])),
        };
    }

    // Resolves to fn(...args)'s value once it is truthy (support.mjs, waitInPage).
    waitFor(fn, ...args) {
        return waitInPage(this, fn, ...args);
    }

    // A key held while another is pressed: chord('Alt', 'KeyB').
    chord(modifier, key) {
        return this.keys([{ down: modifier }, { down: key }, { up: key }, { up: modifier }]);
    }

    // Text put on the clipboard, then Ctrl+V into the focused field.
    async paste(text) {
        await this.evaluate((t) => navigator.clipboard.writeText(t), text);
        await this.chord('Control', 'KeyV');
    }

    focus(selector) {
        return this.evaluate((s) => document.querySelector(s).focus(), selector);
    }

    /* To be supplied by an adapter:
       goto(url), reload(), close(), evaluate(fn, ...args), click(selector),
       keys([{ down | up: key name }]) with puppeteer's key names,
       accessible(selector, expected): the element's computed { name, role }, screenshot(). */
}
