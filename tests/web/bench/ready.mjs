// How long the page takes until it is ready, against a floor: the same controls in plain HTML
// with the estimate in JavaScript (floor.js). Ready means the start state is shown (the focus on
// the start option) and "Berechnen" answers with a message. Both load in headless Chromium, each
// in a fresh browser context (nothing cached, no service worker), in pairs whose order alternates,
// timed by the page itself from the start of navigation. Also reported: when the start state came
// (the window taking input), before the press. A benchmark, not a test: it reports.
//   node ready.mjs [PAIRS]   (default 30)
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { SiteDir, launchBrowser, serveSite } from '../support.mjs';

const pairs = Number(process.argv[2] ?? 30);
const Here = fileURLToPath(new URL('.', import.meta.url));

// Runs in each page from its first script on: as soon as the start state is there, presses
// "Berechnen"; once a message answers, keeps the moment the next frame is drawn (the start state
// is shown then: laid out and painted).
function watchForReady() {
    let answered = false;
    const ready = () => {
        if (answered || document.activeElement?.id !== 'Option1(0)') return false;
        window.startAt ??= performance.now();
        document.getElementById('mn_berechnen')?.click();
        const box = document.querySelector('dialog.message');
        if (!box) return false;
        answered = true;
        box.remove();
        requestAnimationFrame(() =>
            setTimeout(() => {
                window.readyAt = performance.now();
            }),
        );
        return true;
    };
    // The start state comes with the focus moving or, should the focus come first, the elements.
    const observer = new MutationObserver(() => {
        if (ready()) observer.disconnect();
    });
    observer.observe(document, { childList: true, subtree: true });
    document.addEventListener(
        'focusin',
        () => {
            if (ready()) observer.disconnect();
        },
        true,
    );
}

async function timeLoad(browser, url) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.evaluateOnNewDocument(watchForReady);
    await page.goto(url);
    await page.waitForFunction(() => window.readyAt !== undefined, { timeout: 10000 });
    const times = await page.evaluate(() => ({ ready: window.readyAt, start: window.startAt }));
    await context.close();
    return times;
}

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

const site = await serveSite();
const floorDir = await mkdtemp(path.join(tmpdir(), 'velmuran-floor-'));
const chromium = await launchBrowser({ netLog: false });
try {
    // The floor holds the page's own controls, as the build draws them into the page, and
    // their style sheets; its script is floor.js instead of the module.
    const index = await readFile(path.join(SiteDir, 'index.html'), 'utf8');
    // Taken without the page's no-script line and without the inert state the page holds its
    // window in until the program runs.
    const controls = /<main id="app">(.*)<\/main>/s
        .exec(index)[1]
        .replace(/<noscript>.*?<\/noscript>/s, '')
        .replace(' inert=""', '');
    await writeFile(
        path.join(floorDir, 'index.html'),
        `<!DOCTYPE html>
<html lang="de"><head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">
<title>Floor</title><link rel="stylesheet" href="style.css"><link rel="stylesheet" href="places.css">
<script type="module" src="floor.js" async></script>
</head><body><main id="app">${controls}</main></body></html>
`,
    );
    await cp(path.join(SiteDir, 'style.css'), path.join(floorDir, 'style.css'));
    await cp(path.join(SiteDir, 'places.css'), path.join(floorDir, 'places.css'));
    await cp(path.join(SiteDir, 'favicon.png'), path.join(floorDir, 'favicon.png'));
    await cp(path.join(Here, 'floor.js'), path.join(floorDir, 'floor.js'));
    const floor = await serveSite(floorDir);

    // One of each, not timed: the browser's own start-up is in neither.
    await timeLoad(chromium.browser, site.url);
    await timeLoad(chromium.browser, floor.url);
    const pairsOf = { ready: { page: [], floor: [], ratios: [] }, start: { page: [], floor: [], ratios: [] } };
    for (let i = 0; i < pairs; ++i) {
        const pageFirst = i % 2 === 0;
        const first = await timeLoad(chromium.browser, pageFirst ? site.url : floor.url);
        const second = await timeLoad(chromium.browser, pageFirst ? floor.url : site.url);
        const [pageTimes, floorTimes] = pageFirst ? [first, second] : [second, first];
        for (const [moment, times] of Object.entries(pairsOf)) {
            times.page.push(pageTimes[moment]);
            times.floor.push(floorTimes[moment]);
            times.ratios.push(pageTimes[moment] / floorTimes[moment]);
        }
    }
    await floor.close();
    const ms = (value) => `${value.toFixed(1)} ms`;
    const report = (title, times) => {
        console.log(`${pairs} pairs, ${title} from the start of navigation, medians:`);
        console.log(
            `  page  ${ms(median(times.page))}  (min ${ms(Math.min(...times.page))}, max ${ms(Math.max(...times.page))})`,
        );
        console.log(
            `  floor ${ms(median(times.floor))}  (min ${ms(Math.min(...times.floor))}, max ${ms(Math.max(...times.floor))})`,
        );
        console.log(
            `  page / floor: ${(median(times.page) / median(times.floor)).toFixed(2)}x (median of the pairs' ratios ${median(times.ratios).toFixed(2)}x)`,
        );
    };
    report('ready', pairsOf.ready);
    report('start state shown (before the press)', pairsOf.start);
} finally {
    await chromium.close();
    await site.close();
    await rm(floorDir, { recursive: true, force: true });
}
