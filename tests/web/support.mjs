// What the browser tests share: the built site served from a path of its own on 127.0.0.1, and
// Debian's Chromium started headless by puppeteer-core, with a fresh profile each time, its own
// background connections switched off, and a record of every request it makes (its net log).
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { mkdir, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

export const SiteDir =
    process.env.VELMURAN_SITE_DIR ?? fileURLToPath(new URL('../../build/web/site/', import.meta.url));

// Hosted below a path, as on a shared server: a reference that is not relative misses the site.
export const SitePath = '/velmuran/';

// The program's name and version as CMake configured the site's build (project-info.sh beside the
// site folder), so the tests expect what the project() call says.
export const Project = (() => {
    const info = readFileSync(path.join(SiteDir, '..', 'project-info.sh'), 'utf8');
    const value = (key) => new RegExp(`^VELMURAN_${key}='([^']*)'$`, 'm').exec(info)[1];
    return { name: value('NAME'), version: value('VERSION') };
})();

// The tables every front end's tests share, written from C++ (tests/web/entry_cases_json.cpp) by
// the web preset's build, which every script here runs on:
// { entryCases, tabStops, estimateMessage: { prefix, suffix }, weightPrompt }.
export const sharedTables = () =>
    JSON.parse(readFileSync(process.env.VELMURAN_ENTRY_CASES ?? path.join(SiteDir, '..', 'entry_cases.json'), 'utf8'));

const Types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript',
    '.css': 'text/css',
    '.wasm': 'application/wasm',
    '.webmanifest': 'application/manifest+json',
    '.png': 'image/png',
};

// Serves the files of `dir` below SitePath, and nothing else. Every request is recorded.
export async function serveSite(dir = SiteDir) {
    const requests = [];
    const server = createServer(async (request, response) => {
        const { pathname } = new URL(request.url, 'http://127.0.0.1');
        const file = pathname.startsWith(SitePath) ? pathname.slice(SitePath.length) || 'index.html' : null;
        const body =
            file && !file.split('/').includes('..') ? await readFile(path.join(dir, file)).catch(() => null) : null;
        requests.push({ path: pathname, status: body ? 200 : 404 });
        if (body) {
            response.writeHead(200, { 'Content-Type': Types[path.extname(file)], 'Cache-Control': 'no-cache' });
            response.end(body);
        } else {
            response.writeHead(404);
            response.end();
        }
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    const origin = `http://127.0.0.1:${server.address().port}`;
    return {
        origin,
        url: origin + SitePath,
        requests,
        close: () =>
            new Promise((resolve) => {
                server.closeAllConnections();
                server.close(resolve);
            }),
    };
}

// A headless Chromium. close() ends it and returns every request it made, from its net log, as
// { url, topFrameSite }: the site of the page (or service worker) a request was made for.
// Without netLog (for timings: writing the log slows every request) close() returns nothing.
// preferences are the profile's, as a user sets them; the browser reads them only as it starts.
export async function launchBrowser({ netLog: keepNetLog = true, preferences } = {}) {
    const profile = await mkdtemp(path.join(tmpdir(), 'velmuran-chromium-'));
    const netLog = path.join(profile, 'net-log.json');
    if (preferences) {
        await mkdir(path.join(profile, 'Default'));
        await writeFile(path.join(profile, 'Default', 'Preferences'), JSON.stringify(preferences));
    }
    const browser = await puppeteer.launch({
        executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
        headless: true,
        userDataDir: profile,
        args: [
            '--no-sandbox',
            '--disable-gpu',
            '--disable-quic',
            '--no-first-run',
            '--disable-background-networking',
            '--disable-component-update',
            '--disable-sync',
            // Chromium asks its maker's server about any page with entry fields (autofill
            // crowdsourcing), in the page's name though the page has no part in it. And for every
            // new browser context it builds its address bar's popup as a web page of its own, a
            // hundred files loaded and run beside the page under test on the same cores, though a
            // headless browser never shows it.
            `--disable-features=${[
                'AutofillServerCommunication',
                'WebUIOmniboxPopup',
                'WebUIOmniboxFullPopup',
                'WebUIOmniboxAimPopup',
            ].join(',')}`,
            // Nothing but the loopback address resolves, so a stray request fails at once.
            '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1',
            ...(keepNetLog ? [`--log-net-log=${netLog}`] : []),
        ],
    });
    return {
        browser,
        async close() {
            await browser.close();
            const log = keepNetLog ? JSON.parse(await readFile(netLog, 'utf8')) : null;
            await rm(profile, { recursive: true, force: true });
            return log && requestsOf(log);
        },
    };
}

// Each request's network isolation key starts with the site of its top frame; the browser's own
// requests have "null" there, or a site of the browser maker's.
function requestsOf(log) {
    const startJob = log.constants.logEventTypes.URL_REQUEST_START_JOB;
    return log.events
        .filter((event) => event.type === startJob && event.params?.url)
        .map((event) => ({
            url: event.params.url,
            topFrameSite: (event.params.network_isolation_key ?? '').split(' ')[0],
        }));
}

// A page whose browser language is `language`: its Accept-Language and navigator.language
// (user agent override) and its Intl default (locale override), as a browser set to it has.
// `browser` may be a browser context.
export async function pageInLanguage(browser, language) {
    const page = await browser.newPage();
    const session = await page.createCDPSession();
    await session.send('Emulation.setLocaleOverride', { locale: language });
    await session.send('Emulation.setUserAgentOverride', {
        userAgent: await page.browser().userAgent(),
        acceptLanguage: `${language},${language.split('-')[0]}`,
    });
    return page;
}

// Counts the page's Content-Security-Policy violations from its very first script on.
export async function countViolations(page) {
    await page.evaluateOnNewDocument(() => {
        window.cspViolations = [];
        document.addEventListener('securitypolicyviolation', (event) => {
            window.cspViolations.push(`${event.violatedDirective} ${event.blockedURI}`);
        });
    });
}

// The selector of an element by its id, which may hold "(", ")" or ".": "Text2(0)".
export const byId = (id) => `#${id.replace(/[().]/g, '\\$&')}`;

// What the page shows, asked in the page: the main window with the focus where it starts, the
// open message box's prompt, no message box at all.
export const Started = () => document.activeElement?.id === 'Option1(0)';
export const OpenMessage = () => document.querySelector('dialog.message[open] p')?.textContent;
export const NoMessage = () => !document.querySelector('dialog.message');

// Resolves once the program's main window is shown, with the focus where it starts. Puppeteer's
// own wait, which outlasts a navigation (a reload after a failed start).
export async function windowShown(page) {
    await page.waitForSelector('#Form1');
    await page.waitForFunction(Started);
}

// The open message box's prompt, once there is one; on any page with evaluate.
export const messageShown = (page) => waitInPage(page, OpenMessage);

export const messageGone = (page) => waitInPage(page, NoMessage);

// Resolves to fn(...args)'s value once it is truthy, on any page with evaluate (Puppeteer's, or
// an engine adapter's); fn runs in the page and returns what JSON can carry (an element is not,
// in every engine).
export async function waitInPage(page, fn, ...args) {
    const deadline = Date.now() + 20000;
    for (;;) {
        const value = await page.evaluate(fn, ...args);
        if (value) return value;
        if (Date.now() > deadline) throw new Error(`timed out waiting for ${fn}`);
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
}

// The message the estimate answers with, for a figure as the page writes it ('0,38'), in the
// core's words.
export const Message = (figure) => {
    const { prefix, suffix } = sharedTables().estimateMessage;
    return prefix + figure + suffix;
};

// The worked example's answer on a page in German.
export const WorkedExampleMessage = Message('0,38');

// The worked example by pointer, on any page with evaluate, click and keyboard.type: a man (the
// start) of 75 kg (the start text) ticks Bier and enters 500 ml, then picks "Berechnen". Returns
// the message shown, after closing it by its button.
export async function computeWorkedExample(page) {
    await waitInPage(page, Started);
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
