// Firefox's own Alt keys: on Linux and Windows Firefox opens its menus by Alt and a letter
// (Alt+B its bookmarks, Alt+S its history, Alt+H its help), and Alt+D goes to its address bar.
// Pressed as real keys on Firefox's window (X events from xdotool, not the automation's), the
// page's access keys must reach the page, and no menu of Firefox's may take the keys that follow.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import puppeteer from 'puppeteer-core';
import { activeId } from './cases/helpers.mjs';
import { focusWindow, startXvfb, xdotool } from './engines/xvfb.mjs';
import { WorkedExampleMessage, byId, messageShown, serveSite, windowShown } from './support.mjs';

const SysInfoUnavailable = 'System-Informationen sind augenblicklich nicht verfügbar.';

describe('Firefox with its window, keys pressed on it', () => {
    let xvfb;
    let site;
    let browser;
    let page;
    // Real keys on the display: "alt+b", "Return", "Escape".
    const press = (...keys) => {
        for (const key of keys) xdotool(xvfb.display, 'key', '--clearmodifiers', key);
    };
    const shown = () => messageShown(page);

    before(async () => {
        xvfb = await startXvfb();
        site = await serveSite();
        browser = await puppeteer.launch({
            browser: 'firefox',
            executablePath: process.env.FIREFOX ?? '/usr/bin/firefox-esr',
            headless: false,
            defaultViewport: null,
            env: { ...process.env, DISPLAY: xvfb.display },
            args: ['--width=1000', '--height=700'],
            extraPrefsFirefox: { 'intl.accept_languages': 'de-DE,de' },
        });
        page = (await browser.pages())[0];
        await page.goto(site.url);
        // The keys go where X has its focus: a real press on the page's ground puts it there.
        focusWindow(xvfb.display, '--onlyvisible', '--class', 'firefox');
        const [x, y] = await page.evaluate(() => [
            window.mozInnerScreenX + 10,
            window.mozInnerScreenY + window.innerHeight - 10,
        ]);
        xdotool(xvfb.display, 'mousemove', String(Math.round(x)), String(Math.round(y)), 'click', '1');
    });
    after(async () => {
        await browser?.close();
        await site?.close();
        xvfb?.stop();
    });

    it('Alt+B computes; Enter then closes the message, not a bookmarks menu', async () => {
        await page.goto(site.url);
        await windowShown(page);
        await page.click(byId('Check1(0)'));
        await page.click(byId('Text2(0)'));
        await page.keyboard.type('500');
        press('alt+b');
        assert.equal(await shown(), WorkedExampleMessage);
        press('Return');
        await page.waitForFunction(() => !document.querySelector('dialog.message'));
        assert.equal(await activeId(page), 'Text2(0)');
    });

    it("Alt+H and Alt+D open the page's menus, not Firefox's help nor its address bar", async () => {
        await page.goto(site.url);
        await windowShown(page);
        await page.click(byId('Text1'));
        press('alt+h');
        assert.equal(await activeId(page), 'mn_hilfe_prog');
        press('Escape', 'Escape');
        assert.equal(await activeId(page), 'Text1');
        press('alt+d');
        assert.equal(await activeId(page), 'mn_ende');
        press('Escape', 'Escape');
        assert.equal(await activeId(page), 'Text1');
    });

    it('Alt+S in the info dialog presses "System-Info...", not Firefox\'s history menu', async () => {
        await page.goto(site.url);
        await windowShown(page);
        await page.click(byId('Text1'));
        press('alt+h', 'Down', 'Return');
        await page.waitForSelector('#frmAbout[open]');
        press('alt+s');
        assert.equal(await shown(), SysInfoUnavailable);
        press('Return');
        await page.waitForFunction(() => !document.querySelector('dialog.message'));
        assert.equal(await activeId(page), 'frmAbout.cmdSysInfo');
    });
});
