// The page's Content-Security-Policy is in force once the program runs, in every engine: the page
// keeps it in a template and the loader puts it into the head, which each engine must honour.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

export default function policy(engine) {
    describe(`${engine.name}: the page's policy`, () => {
        it('refuses an inline style and a request off the site once the program has started', async () => {
            const page = await engine.open('de-DE');
            const seen = await page.evaluate(async () => {
                const refused = [];
                document.addEventListener('securitypolicyviolation', (event) => refused.push(event.effectiveDirective));
                document.body.setAttribute('style', 'color: rgb(255, 0, 0)');
                // Another origin on the same machine: only the policy can stop this request
                // before it is made.
                await fetch(`http://127.0.0.2:${location.port}/`, { mode: 'no-cors' }).catch(() => {});
                const deadline = performance.now() + 5000;
                while (refused.length < 2 && performance.now() < deadline)
                    await new Promise((resolve) => setTimeout(resolve, 50));
                return {
                    inHead: document.head.querySelectorAll('meta[http-equiv="Content-Security-Policy"]').length,
                    color: getComputedStyle(document.body).color,
                    refused: refused.sort(),
                };
            });
            assert.equal(seen.inHead, 1);
            assert.notEqual(seen.color, 'rgb(255, 0, 0)');
            assert.equal(seen.refused.length, 2, `refused: ${seen.refused}`);
            assert.equal(seen.refused[0], 'connect-src');
            assert.match(seen.refused[1], /^style-src(-attr)?$/);
        });
    });
}
