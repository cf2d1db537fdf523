// A browser whose language is no language tag: WebKitGTK under the C.UTF-8 locale of many
// containers and kiosks reports navigator.language "C". The estimate still shows, with the
// period as separator, as in English.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { Message, computeWorkedExample } from './helpers.mjs';

// Where a browser really starts so: WebKitGTK under LANG=C.UTF-8. Chromium's language is set by
// the DevTools protocol, which takes only tags, and Firefox's by a preference no one sets to
// "C"; language.test.mjs overrides navigator.language in Chromium's page instead.
const Started = { webkit: 'C' };

export default function language(engine) {
    describe(`${engine.name}: a language that is no language tag`, () => {
        it(
            'computes with the period as separator',
            { skip: !Started[engine.name] && 'not started so in this engine' },
            async () => {
                const page = await engine.open(Started[engine.name]);
                assert.equal(await page.evaluate(() => navigator.language), Started[engine.name]);
                assert.equal(await computeWorkedExample(page), Message('0.38'));
            },
        );
    });
}
