// Pictures of the page for people to look at: the whole page at a desktop's 1920 x 1080 with the
// worked example's message box open (500 ml Bier, 75 kg, männlich), on a phone
// (360 CSS px), on a phone turned sideways (844 x 390, by touch: the column layout, as much as
// the screen shows) and in the system's dark appearance, from the built site, in headless
// Chromium, in German.
//   node screenshots.mjs OUT_DIR
import path from 'node:path';
import { byId, launchBrowser, messageShown, pageInLanguage, serveSite, windowShown } from './support.mjs';

const out = process.argv[2] ?? '.';
const Views = [
    { file: 'web-desktop.png', viewport: { width: 1920, height: 1080, deviceScaleFactor: 1 }, workedExample: true },
    {
        file: 'web-phone.png',
        viewport: { width: 360, height: 1100, deviceScaleFactor: 1, isMobile: true, hasTouch: true },
    },
    {
        file: 'web-phone-sideways.png',
        viewport: { width: 844, height: 390, deviceScaleFactor: 1, isMobile: true, hasTouch: true },
    },
    { file: 'web-dark.png', viewport: { width: 640, height: 400, deviceScaleFactor: 1 }, dark: true },
];

const site = await serveSite();
const chromium = await launchBrowser();
try {
    for (const view of Views) {
        const page = await pageInLanguage(chromium.browser, 'de-DE');
        await page.setViewport(view.viewport);
        if (view.dark) await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
        await page.goto(site.url);
        await windowShown(page);
        // The fitting of the fonts runs after the first frame.
        await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 50))));
        if (view.workedExample) {
            await page.click(byId('Check1(0)'));
            await page.click(byId('Text2(0)'));
            await page.keyboard.type('500');
            await page.click('#mn_berechnen');
            await messageShown(page);
        }
        // The picture ends a little below the line under the window, or where the screen does;
        // the desktop's shows the whole screen.
        const height = view.workedExample
            ? view.viewport.height
            : await page.evaluate(
                  () => Math.ceil(document.querySelector('.notice').getBoundingClientRect().bottom) + 8,
              );
        await page.screenshot({
            path: path.join(out, view.file),
            clip: { x: 0, y: 0, width: view.viewport.width, height: Math.min(height, view.viewport.height) },
        });
        await page.close();
    }
} finally {
    await chromium.close();
    await site.close();
}
