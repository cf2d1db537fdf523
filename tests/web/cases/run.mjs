// The cases every engine runs (every *.case.mjs here), for the engine a test file names. A case
// file exports a function that takes the engine (engines/index.mjs) and declares its tests.
import { readdir } from 'node:fs/promises';
import { describe } from 'node:test';
import { withEngine } from '../engines/index.mjs';

export async function runSharedCases(name) {
    const files = (await readdir(new URL('.', import.meta.url))).filter((file) => file.endsWith('.case.mjs')).sort();
    const cases = await Promise.all(files.map(async (file) => (await import(new URL(file, import.meta.url))).default));
    // The engine's hooks belong to one suite around the cases: node's test runner ran hooks at the
    // file's top level too early when tests were picked by --test-name-pattern, and ended the
    // engine and its site before the first picked test that was not the file's first.
    describe(name, () => {
        const engine = withEngine(name);
        for (const declare of cases) declare(engine);
    });
}
