// The web page in Debian's Chromium: what the page is allowed to do (its Content-Security-Policy,
// no storage, no request off the site), the service worker (offline use, a new version replacing
// the old), the manifest and its icons, and references that work below any path. The worked
// example is a shared case (cases/worked_example.case.mjs). scripts/stages/web.sh builds the site
// first.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cp, mkdtemp, readdir, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { fileURLToPath } from 'node:url';
import { withChromium } from './engines/index.mjs';
import {
    Project,
    SiteDir,
    SitePath,
    WorkedExampleMessage,
    computeWorkedExample,
    countViolations,
    launchBrowser,
    pageInLanguage,
    serveSite,
} from './support.mjs';

const Root = fileURLToPath(new URL('../../', import.meta.url));
const ProjectName = Project.name;

// The worker's version and file list, as the build wrote them into sw.js.
async function serviceWorkerOf(dir) {
    const text = await readFile(path.join(dir, 'sw.js'), 'utf8');
    return {
        version: /^const Version = '([^']+)';$/m.exec(text)[1],
        files: JSON.parse(/^const Files = (\[.*\]);$/m.exec(text)[1].replaceAll("'", '"')),
    };
}

// Resolves once the service worker controls the page.
function serviceWorkerControls(page) {
    return page.waitForFunction(() => navigator.serviceWorker.controller !== null);
}

describe('what the page may do', () => {
    const browser = withChromium({ netLog: true });
    let page;
    let site;
    before(async () => {
        ({ site } = browser);
        page = await pageInLanguage(browser.engine.browser, 'de-DE');
        await countViolations(page);
        await page.goto(site.url);
        await computeWorkedExample(page);
    });

    it('declares a Content-Security-Policy that allows only the site itself', async () => {
        const policy = await page.$eval('meta[http-equiv="Content-Security-Policy"]', (meta) => meta.content);
        const directives = new Map(
            policy
                .split(';')
                .map((d) => d.trim().split(/\s+/))
                .map(([name, ...values]) => [name, values.join(' ')]),
        );
        assert.deepEqual(Object.fromEntries(directives), {
            'default-src': "'self'",
            'script-src': "'self' 'wasm-unsafe-eval'",
            'object-src': "'none'",
            'base-uri': "'none'",
            'form-action': "'none'",
        });
    });

    it('loads and computes without a single policy violation, and the policy is enforced', async () => {
        assert.deepEqual(await page.evaluate(() => window.cspViolations), []);
        // An inline style is what the policy forbids; the count must see it.
        await page.evaluate(() => document.body.setAttribute('style', 'color: red'));
        await page.waitForFunction(() => window.cspViolations.length > 0);
        assert.match((await page.evaluate(() => window.cspViolations)).join(), /^style-src-attr inline$/);
        assert.notEqual(await page.$eval('body', (body) => getComputedStyle(body).color), 'rgb(255, 0, 0)');
    });

    it('keeps no cookie and nothing of what was entered', async () => {
        const stored = await page.evaluate(async () => ({
            cookie: document.cookie,
            local: localStorage.length,
            session: sessionStorage.length,
            databases: (await indexedDB.databases()).length,
        }));
        assert.deepEqual(stored, { cookie: '', local: 0, session: 0, databases: 0 });
        // The service worker's store holds the site's own files and nothing else.
        await serviceWorkerControls(page);
        const { files } = await serviceWorkerOf(SiteDir);
        const cached = await page.evaluate(async () => {
            const urls = [];
            for (const name of await caches.keys()) {
                for (const request of await (await caches.open(name)).keys()) urls.push(request.url);
            }
            return urls.sort();
        });
        assert.deepEqual(cached, files.map((file) => site.url + file).sort());
    });

    it('sends no request off 127.0.0.1', async () => {
        const requests = await browser.engine.close();
        browser.engine = null;
        // Everything requested for the page and its worker, whatever the host.
        const ours = requests
            .filter((request) => request.topFrameSite === 'http://127.0.0.1')
            .map((request) => request.url);
        assert.ok(
            ours.some((url) => /\/velmuran\.[0-9a-f]{16}\.wasm$/.test(url)),
            ours.join('\n'),
        );
        assert.ok(ours.includes(`${site.url}sw.js`), ours.join('\n'));
        assert.deepEqual(
            ours.filter((url) => !url.startsWith(`${site.origin}/`)),
            [],
        );
    });
});

describe('the service worker', () => {
    let copy;
    let site;
    let chromium;
    before(async () => {
        // A copy of its own, as the last test changes it.
        copy = await mkdtemp(path.join(tmpdir(), 'velmuran-site-'));
        await cp(SiteDir, copy, { recursive: true });
        site = await serveSite(copy);
        chromium = await launchBrowser();
    });
    after(async () => {
        await chromium?.close();
        await site?.close();
        if (copy) await rm(copy, { recursive: true, force: true });
    });

    it('lists every file of the site for its store', async () => {
        const { files } = await serviceWorkerOf(copy);
        const onDisk = (await readdir(copy)).filter((file) => file !== 'sw.js');
        assert.deepEqual([...files].sort(), onDisk.sort());
    });

    it('keeps the site working offline once installed', async () => {
        const page = await pageInLanguage(chromium.browser, 'de-DE');
        await page.goto(site.url);
        await computeWorkedExample(page);
        await serviceWorkerControls(page);

        // No server and no network: everything must come from the worker's store.
        await site.close();
        try {
            await page.setOfflineMode(true);
            const responses = [];
            page.on('response', (response) => responses.push(response));
            await page.reload();
            assert.equal(await computeWorkedExample(page), WorkedExampleMessage);
            assert.ok(responses.length > 0);
            assert.deepEqual(
                responses.filter((r) => !r.fromServiceWorker() || !r.ok()).map((r) => r.url()),
                [],
            );
        } finally {
            await page.close();
            site = await serveSite(copy);
        }
    });

    it('is replaced by a new version on the next visit, its old store dropped', async () => {
        const page = await pageInLanguage(chromium.browser, 'de-DE');
        await page.goto(site.url);
        await serviceWorkerControls(page);
        const old = await serviceWorkerOf(copy);

        // A new build: a changed page, and the worker written again as the build writes it.
        const index = path.join(copy, 'index.html');
        const changed = (await readFile(index, 'utf8')).replace(
            `<title>${ProjectName}</title>`,
            `<title>${ProjectName} neu</title>`,
        );
        await writeFile(index, changed);
        execFileSync('cmake', [
            `-DSITE_DIR=${copy}`,
            `-DFILES=${old.files.join(';')}`,
            `-DVERSION=${old.version.split('-')[0]}`,
            `-DTEMPLATE=${path.join(Root, 'web/site/sw.js.in')}`,
            '-P',
            path.join(Root, 'web/tools/service_worker.cmake'),
        ]);
        const next = await serviceWorkerOf(copy);
        assert.notEqual(next.version, old.version);
        assert.equal(next.version.split('-')[0], old.version.split('-')[0]);

        // The next visit finds the new worker, which takes over and leaves only its own store;
        // the visit after that gets the new page.
        await page.reload();
        await page.waitForFunction(
            async (version) => {
                const names = await caches.keys();
                return names.length === 1 && names[0].endsWith(` ${version}`);
            },
            {},
            next.version,
        );
        await page.reload();
        assert.equal(await page.title(), `${ProjectName} neu`);
        await page.close();
    });
});

describe('the manifest', () => {
    const browser = withChromium();
    let site;
    let page;
    let session;
    before(async () => {
        ({ site } = browser);
        page = await pageInLanguage(browser.engine.browser, 'de-DE');
        session = await page.createCDPSession();
        await page.goto(site.url);
    });

    it('parses without errors and names the program, in German, for the site', async () => {
        const { url, errors, data } = await session.send('Page.getAppManifest');
        assert.equal(url, `${site.url}manifest.webmanifest`);
        assert.deepEqual(errors, []);
        const manifest = JSON.parse(data);
        assert.equal(manifest.name, ProjectName);
        assert.equal(manifest.lang, 'de');
        assert.equal(new URL(manifest.start_url, url).href, site.url);
        assert.equal(new URL(manifest.scope, url).href, site.url);
    });

    it('names icons that exist at the sizes it states, one of them maskable', async () => {
        const { url, data } = await session.send('Page.getAppManifest');
        const { icons } = JSON.parse(data);
        for (const icon of icons) {
            const response = await fetch(new URL(icon.src, url));
            assert.equal(response.status, 200, icon.src);
            assert.equal(response.headers.get('content-type'), icon.type);
            const png = Buffer.from(await response.arrayBuffer());
            // The PNG header's width and height.
            assert.equal(`${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`, icon.sizes, icon.src);
        }
        assert.ok(icons.some((icon) => icon.purpose === 'maskable'));
        assert.deepEqual((await session.send('Page.getInstallabilityErrors')).installabilityErrors, []);
    });
});

describe('references', () => {
    it('are all relative: below a path of its own the site finds every file and nothing else', async () => {
        const site = await serveSite();
        const chromium = await launchBrowser();
        try {
            const page = await pageInLanguage(chromium.browser, 'de-DE');
            await page.goto(site.url);
            await computeWorkedExample(page);
            await serviceWorkerControls(page);
            const requested = new Set(site.requests.map((r) => r.path));
            assert.deepEqual(
                site.requests.filter((r) => r.status !== 200 || !r.path.startsWith(SitePath)),
                [],
            );
            const missed = (await readdir(SiteDir)).filter((file) => !requested.has(SitePath + file));
            assert.deepEqual(missed, []);

            // And written so: no root-relative path and no other host in the page or manifest.
            const index = await readFile(path.join(SiteDir, 'index.html'), 'utf8');
            const references = [...index.matchAll(/\s(?:src|href)="([^"]*)"/g)].map((m) => m[1]);
            const manifest = JSON.parse(await readFile(path.join(SiteDir, 'manifest.webmanifest'), 'utf8'));
            references.push(manifest.start_url, manifest.scope, manifest.id, ...manifest.icons.map((icon) => icon.src));
            assert.ok(references.length >= 7);
            assert.deepEqual(
                references.filter((ref) => /^(\/|[a-z]+:)/i.test(ref)),
                [],
            );
        } finally {
            await chromium.close();
            await site.close();
        }
    });
});
