// Pictures of the page for people to look at: the main window at a desktop width and on a phone
// (360 CSS px), from the built site, in headless Chromium, in German.
//   node screenshots.mjs OUT_DIR
import path from 'node:path';
import { launchBrowser, pageInLanguage, serveSite } from './support.mjs';

const out = process.argv[2] ?? '.';
const Views = [
    { file: 'web-desktop.png', viewport: { width: 640, height: 330, deviceScaleFactor: 1 } },
    { file: 'web-phone.png', viewport: { width: 360, height: 1000, deviceScaleFactor: 1, isMobile: true, hasTouch: true } },
];

const site = await serveSite();
const chromium = await launchBrowser();
try {
    for (const view of Views) {
        const page = await pageInLanguage(chromium.browser, 'de-DE');
        await page.setViewport(view.viewport);
        await page.goto(site.url);
        await page.waitForSelector('#Form1');
        // The picture ends a little below the window.
        const height = await page.evaluate(() => Math.ceil(document.getElementById('Form1').getBoundingClientRect().bottom) + 16);
        await page.screenshot({ path: path.join(out, view.file), clip: { x: 0, y: 0, width: view.viewport.width, height: Math.min(height, view.viewport.height) } });
        await page.close();
    }
} finally {
    await chromium.close();
    await site.close();
}
