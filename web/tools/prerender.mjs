// Writes the main window as the page starts with it, drawn by the windows code itself
// (web/app/prerender.cpp, built for node) on a small stand-in for the document, so that the
// browser shows the window while the module loads, and the module then takes it over
// (AdoptWindow in web/windows/renderer.hpp). Run at build time:
//   node prerender.mjs PRERENDER_JS WINDOW_HTML PLACES_CSS STAMP_HPP STYLE_IN STYLE_CSS
// WINDOW_HTML gets the window's markup, each element numbered (data-n) for the style sheet;
// PLACES_CSS the style properties set on them, which the page's Content-Security-Policy allows
// only from a style sheet; STAMP_HPP, for the module, the stamp the window carries (data-build):
// a hash of both, so that the module takes over only the window it would draw itself; STYLE_CSS
// the page's style sheet from STYLE_IN, with the narrowest width of the designed layout, which
// the windows code works out from the design.
import { createHash } from 'node:crypto';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

const [program, htmlFile, cssFile, stampFile, styleIn, styleFile] = process.argv.slice(2);
let made = 0;

class Element {
    constructor(tag) {
        this.tag = tag;
        this.n = made++;
        this.attributes = new Map();
        this.properties = new Map();
        this.classes = [];
        this.children = [];
        this.value = '';
        this.checked = false;
        this.hidden = false;
        this.style = { setProperty: (name, value) => this.properties.set(name, value) };
        this.classList = {
            toggle: (name, on) => {
                this.classes = this.classes.filter((c) => c !== name);
                if (on) this.classes.push(name);
            },
        };
    }

    setAttribute(name, value) {
        this.attributes.set(name, String(value));
    }
    removeAttribute(name) {
        this.attributes.delete(name);
    }
    append(...items) {
        this.children.push(...items);
    }
    set textContent(text) {
        this.children = text ? [text] : [];
    }
    get isConnected() {
        return true;
    }
    addEventListener() {}
    focus() {}
}

const app = new Element('main');
made = 0;
globalThis.document = {
    createElement: (tag) => new Element(tag),
    getElementById: (id) => (id === 'app' ? app : null),
    // No window drawn before this one.
    querySelector: () => null,
    addEventListener() {},
    activeElement: null,
};
globalThis.window = { addEventListener() {}, dispatchEvent() {} };
globalThis.requestAnimationFrame = () => {};

const escape = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/"/g, '&quot;');
const Void = new Set(['input', 'img']);

function html(element) {
    if (typeof element === 'string') return escape(element);
    const attributes = [['data-n', element.n], ...element.attributes];
    if (element.classes.length) attributes.push(['class', element.classes.join(' ')]);
    if (element.tag === 'input' && element.value) attributes.push(['value', element.value]);
    const flags = ['checked', 'hidden'].filter((flag) => element[flag]);
    const open = `<${element.tag}${attributes.map(([name, value]) => ` ${name}="${escape(String(value))}"`).join('')}${flags.map((flag) => ` ${flag}`).join('')}>`;
    return Void.has(element.tag) ? open : `${open}${element.children.map(html).join('')}</${element.tag}>`;
}

function css(element, rules) {
    if (typeof element === 'string') return rules;
    if (element.properties.size)
        rules.push(
            `[data-n="${element.n}"]{${[...element.properties].map(([name, value]) => `${name}:${value}`).join(';')}}`,
        );
    element.children.forEach((child) => css(child, rules));
    return rules;
}

// `sizes`: each @NAME@ in the style sheet's template and what the program gives it.
globalThis.prerendered = (sizes) => {
    const style = Object.entries(sizes).reduce(
        (text, [name, value]) => text.replaceAll(`@${name}@`, value),
        readFileSync(styleIn, 'utf8'),
    );
    const unfilled = style.match(/@[A-Z_]+@/);
    if (unfilled) throw new Error(`${styleIn}: ${unfilled[0]} is given no size`);
    writeFileSync(styleFile, style);
    const [window] = app.children;
    // Until the program takes the window over it takes no key and no press: nothing may be
    // entered that its rules have not seen.
    window.attributes.set('inert', '');
    const places = `/* Written by web/tools/prerender.mjs: the places of the window drawn into the page. */\n${css(window, []).join('\n')}\n`;
    const stamp = createHash('sha256').update(html(window)).update(places).digest('hex').slice(0, 16);
    window.attributes.set('data-build', stamp);
    writeFileSync(htmlFile, html(window));
    writeFileSync(cssFile, places);
    const header = `// Written by web/tools/prerender.mjs: the stamp of the window drawn into the page.
#pragma once
#include <string_view>
namespace velmuran::web {
inline constexpr std::string_view BuildStamp = "${stamp}";
}
`;
    mkdirSync(path.dirname(stampFile), { recursive: true });
    writeFileSync(stampFile, header);
};

createRequire(import.meta.url)(path.resolve(program));
