// A page whose program cannot be had says so in every engine: with the module's download failing,
// a message (role "alert") in place of a window that would take no input, and its one button
// loads the page again. A copy of the site without its module is served for this case alone.
import assert from 'node:assert/strict';
import { cp, mkdtemp, readdir, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { describe, it } from 'node:test';
import { SiteDir, serveSite } from '../support.mjs';

export default function startupFailure(engine) {
    describe(`${engine.name}: a page that cannot start`, () => {
        it("the module's download failing: a German message with a button that tries again", async () => {
            const dir = await mkdtemp(path.join(tmpdir(), 'velmuran-site-'));
            await cp(SiteDir, dir, { recursive: true });
            for (const file of await readdir(dir)) {
                if (file.endsWith('.wasm')) await rm(path.join(dir, file));
            }
            const site = await serveSite(dir);
            try {
                const page = await engine.load('de-DE', undefined, site.url);
                await page.waitFor(() => document.getElementById('startup-failure') !== null);
                const shown = await page.evaluate(() => {
                    const message = document.getElementById('startup-failure');
                    return {
                        role: message.getAttribute('role'),
                        visible: message.getClientRects().length > 0,
                        buttons: [...message.querySelectorAll('button')].map((button) => button.innerText.trim()),
                        windows: document.querySelectorAll('.window').length,
                    };
                });
                assert.deepEqual(shown, { role: 'alert', visible: true, buttons: ['Erneut versuchen'], windows: 0 });
                assert.match(await page.evaluate(() => document.querySelector('#startup-failure p').innerText), /\S/);
                const pagePath = new URL(site.url).pathname;
                const pageLoads = () => site.requests.filter((request) => request.path === pagePath).length;
                const before = pageLoads();
                await page.click('#startup-failure button');
                const deadline = Date.now() + 10000;
                while (pageLoads() === before && Date.now() < deadline)
                    await new Promise((resolve) => setTimeout(resolve, 50));
                assert.ok(pageLoads() > before, 'the button loads the page again');
                await page.waitFor(() => document.getElementById('startup-failure') !== null);
            } finally {
                await site.close();
                await rm(dir, { recursive: true, force: true });
            }
        });
    });
}
