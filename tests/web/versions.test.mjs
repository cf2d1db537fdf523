// One build at a time: the module takes over the window drawn into the page only when its own
// build drew it, and makes a fresh window otherwise; the service worker stores no file that is
// not the one its build lists (by SHA-256), and registers once the page has loaded and its
// window is taken over, living with a browser that refuses it. Each test in a browser context of
// its own: no worker of another test answers.
import assert from 'node:assert/strict';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import {
    SiteDir,
    WorkedExampleMessage,
    computeWorkedExample,
    launchBrowser,
    pageInLanguage,
    serveSite,
    windowShown,
} from './support.mjs';

// A copy of the site, served, with `changes` applied to its files (by name: text => text, or
// null to take the file out).
async function changedSite(changes) {
    const dir = await mkdtemp(path.join(tmpdir(), 'velmuran-site-'));
    await cp(SiteDir, dir, { recursive: true });
    for (const [file, change] of Object.entries(changes)) {
        const target = path.join(dir, file);
        if (change === null) {
            await rm(target);
            continue;
        }
        const text = await readFile(target, 'utf8');
        const changed = change(text);
        assert.notEqual(changed, text, `${file} unchanged`);
        await writeFile(target, changed);
    }
    const site = await serveSite(dir);
    return {
        site,
        async close() {
            await site.close();
            await rm(dir, { recursive: true, force: true });
        },
    };
}

// Swaps two element ids in the page: a window drawn by another build, whose elements are not
// where this module expects them.
const swapIds = (a, b) => (text) =>
    text.replace(`id="${a}"`, 'id="swapped"').replace(`id="${b}"`, `id="${a}"`).replace('id="swapped"', `id="${b}"`);

describe('versions', () => {
    let chromium;
    before(async () => {
        chromium = await launchBrowser({ netLog: false });
    });
    after(async () => {
        await chromium?.close();
    });

    const fresh = async () => {
        const context = await chromium.browser.createBrowserContext();
        const page = await pageInLanguage(context, 'de-DE');
        return { context, page };
    };

    const drawnWindows = [
        // The build's own window, stamped by it: taken over, element by element.
        { name: "the build's own", changes: {}, adopted: true },
        // Another build's window (other places, another stamp), as an old page from a cache
        // beside a new module: made anew, and wired right.
        {
            name: "another build's",
            changes: {
                'index.html': (text) =>
                    swapIds(
                        'Text1',
                        'Text2(0)',
                    )(text).replace(/data-build="[0-9a-f]+"/, 'data-build="0123456789abcdef"'),
            },
            adopted: false,
        },
        // A page from before the stamp: no stamp is no match.
        {
            name: 'an unstamped',
            changes: { 'index.html': (text) => text.replace(/ data-build="[0-9a-f]+"/, '') },
            adopted: false,
        },
    ];
    for (const drawn of drawnWindows) {
        it(`takes over ${drawn.name} drawn window only if its build drew it, and works either way`, async () => {
            const copy = await changedSite(drawn.changes);
            const { context, page } = await fresh();
            try {
                await page.goto(copy.site.url);
                await windowShown(page);
                const windows = await page.$$eval('.window', (all) =>
                    all.map((window) => window.hasAttribute('data-n')),
                );
                assert.deepEqual(windows, [drawn.adopted]);
                assert.equal(await computeWorkedExample(page), WorkedExampleMessage);
            } finally {
                await context.close();
                await copy.close();
            }
        });
    }

    // Resolves to the state the site's worker ends its install in: "activated" or "redundant".
    const installed = (page) =>
        page.evaluate(async () => {
            const registration = await navigator.serviceWorker.register('sw.js');
            const worker = registration.installing ?? registration.waiting ?? registration.active;
            return new Promise((resolve) => {
                const settled = () => {
                    if (worker.state === 'activated' || worker.state === 'redundant') resolve(worker.state);
                };
                worker.addEventListener('statechange', settled);
                settled();
            });
        });
    const stores = (page) =>
        page.evaluate(async () => {
            const found = {};
            for (const name of await caches.keys()) found[name] = (await (await caches.open(name)).keys()).length;
            return Object.values(found);
        });

    it('has its worker store every file of the build, each checked against its SHA-256', async () => {
        const files = JSON.parse(
            /^const Files = (\[.*\]);$/m
                .exec(await readFile(path.join(SiteDir, 'sw.js'), 'utf8'))[1]
                .replaceAll("'", '"'),
        );
        const cases = [
            { name: 'the site as built', changes: {}, state: 'activated', stores: [files.length] },
            // A file another upload left, or a proxy changed: not this build's, so nothing is stored.
            {
                name: "a style sheet that is not the build's",
                changes: { 'style.css': (text) => `${text}\n.x{}` },
                state: 'redundant',
                stores: [],
            },
        ];
        for (const c of cases) {
            const copy = await changedSite(c.changes);
            const { context, page } = await fresh();
            try {
                await page.goto(copy.site.url);
                await windowShown(page);
                assert.equal(await installed(page), c.state, c.name);
                assert.deepEqual(await stores(page), c.stores, c.name);
                // The page works on either way.
                assert.equal(await computeWorkedExample(page), WorkedExampleMessage, c.name);
            } finally {
                await context.close();
                await copy.close();
            }
        }
    });

    it('registers its worker once the page has loaded and the window is taken over, and works on when the browser refuses it', async () => {
        // A worker script the server does not have: the registration is refused.
        const copy = await changedSite({ 'sw.js': null });
        const { context, page } = await fresh();
        try {
            const errors = [];
            const warnings = [];
            page.on('pageerror', (error) => errors.push(error.message));
            page.on('console', (message) => {
                if (['warn', 'warning'].includes(message.type())) warnings.push(message.text());
            });
            await page.evaluateOnNewDocument(() => {
                const register = ServiceWorkerContainer.prototype.register;
                ServiceWorkerContainer.prototype.register = function (...args) {
                    // The drawn window is inert until the program has taken it over.
                    window.registeredWhile = {
                        page: document.readyState,
                        started: !document.querySelector('#Form1[inert]'),
                    };
                    return register.apply(this, args);
                };
            });
            await page.goto(copy.site.url);
            await windowShown(page);
            await page.waitForFunction(() => window.registeredWhile !== undefined);
            assert.deepEqual(await page.evaluate(() => window.registeredWhile), { page: 'complete', started: true });
            assert.equal(await computeWorkedExample(page), WorkedExampleMessage);
            assert.deepEqual(errors, []);
            assert.equal(warnings.filter((text) => /offline/.test(text)).length, 1, warnings.join('\n'));
            assert.equal(await page.evaluate(async () => (await navigator.serviceWorker.getRegistrations()).length), 0);
        } finally {
            await context.close();
            await copy.close();
        }
    });
});
