// The cases every engine runs (every *.case.mjs here), for the engine a test file names. A case
// file exports a function that takes the engine (engines/index.mjs) and declares its tests.
import { readdir } from 'node:fs/promises';
import { withEngine } from '../engines/index.mjs';

export async function runSharedCases(name) {
    const engine = withEngine(name);
    const files = (await readdir(new URL('.', import.meta.url))).filter((file) => file.endsWith('.case.mjs')).sort();
    for (const file of files) (await import(new URL(file, import.meta.url))).default(engine);
}
