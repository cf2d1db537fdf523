// Offline: once the service worker has stored the site, the page reloads and computes with its
// server gone. A copy of the site is served for this case alone, as its server is ended.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { Started, serveSite } from '../support.mjs';
import { WorkedExampleMessage, computeWorkedExample } from './helpers.mjs';

// Where the engine's automation runs no service worker, and why.
const NoServiceWorker = {};

export default function offline(engine) {
    describe(`${engine.name}: offline`, () => {
        it(
            "reloads from the service worker's store and computes, with the server gone",
            { skip: NoServiceWorker[engine.name] ?? false },
            async () => {
                const site = await serveSite();
                try {
                    const page = await engine.open('de-DE', undefined, site.url);
                    await page.waitFor(() => navigator.serviceWorker.controller !== null);
                    await site.close();
                    const served = site.requests.length;
                    await page.reload();
                    await page.waitFor(Started);
                    assert.equal(await computeWorkedExample(page), WorkedExampleMessage);
                    assert.equal(site.requests.length, served);
                } finally {
                    await site.close();
                }
            },
        );
    });
}
