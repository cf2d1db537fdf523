// axe-core's accessibility violations in the page as it stands, one line each: the rule and the
// elements it found. Puppeteer's page (Chromium's suites): the library is evaluated as source.
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';

const AxeSource = await readFile(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

export async function axeViolations(page) {
    await page.evaluate(AxeSource);
    return page.evaluate(async () => {
        const results = await window.axe.run(document);
        return results.violations.map(
            (violation) => `${violation.id}: ${violation.nodes.map((node) => node.target.join(' ')).join(', ')}`,
        );
    });
}
