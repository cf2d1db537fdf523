// Both layouts, at a desktop width and a phone's: every caption whole and no control over
// another, in the main window with each menu open, the info dialog and a message box; both
// dialogs over the window they belong to; the focus ring of each check box and option clear of
// its caption, an option's ring round; at the desktop width every control at its place in the
// design's fonts, all at one scale, on the phone the frames in one column, with nothing
// scrolling sideways, every target at least 44 px and the info dialog within the screen.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { Viewports } from '../engines/index.mjs';
import { captionFaults } from '../captions.mjs';
import { byId, messageGone, messageShown } from './helpers.mjs';

export default function layouts(engine) {
    for (const [name, viewport] of Object.entries(Viewports)) {
        describe(`${engine.name}: the ${name} layout (${viewport.width} px)`, () => {
            it('shows every caption whole, no control over another, in both windows and a message box', async () => {
                const page = await engine.open('de-DE', viewport);
                const faults = {};
                const look = async (where) => {
                    faults[where] = await page.evaluate(captionFaults);
                };
                await look('main window');
                await page.click('#mn_datei');
                await look('Datei open');
                await page.click('#mn_hilfe');
                await look('Hilfe open');
                await page.click('#mn_info');
                await page.waitFor(() => document.querySelector('#frmAbout[open]') !== null);
                await look('info dialog');
                await page.click(byId('frmAbout.cmdSysInfo'));
                await messageShown(page);
                await look('message box');
                assert.deepEqual(faults, {
                    'main window': [],
                    'Datei open': [],
                    'Hilfe open': [],
                    'info dialog': [],
                    'message box': [],
                });
            });

            it('shows the info dialog and message boxes over the window they belong to, within the page', async () => {
                const page = await engine.open('de-DE', viewport);
                // How far a dialog's middle lies from the middle of the part of its owner that the
                // page shows (without its scroll bars), across and down, in whole pixels; and
                // whether it is all within the page.
                const offCentre = (selector, owner) => {
                    const box = document.querySelector(selector).getBoundingClientRect();
                    const over = document.querySelector(owner).getBoundingClientRect();
                    const { clientWidth, clientHeight } = document.documentElement;
                    const middle = (from, to, room) => (Math.max(from, 0) + Math.min(to, room)) / 2;
                    // Rounded: -0.4 is 0 (not -0, which deepEqual would tell from 0).
                    const whole = (value) => Math.round(value) + 0;
                    return {
                        off: [
                            whole(box.left + box.width / 2 - middle(over.left, over.right, clientWidth)),
                            whole(box.top + box.height / 2 - middle(over.top, over.bottom, clientHeight)),
                        ],
                        within: box.left >= 0 && box.top >= 0 && box.right <= clientWidth && box.bottom <= clientHeight,
                    };
                };
                const centred = { off: [0, 0], within: true };
                await page.click('#mn_berechnen');
                await messageShown(page);
                const message = await page.evaluate(offCentre, 'dialog.message', '#Form1');
                await page.click('dialog.message button');
                await messageGone(page);
                await page.click('#mn_hilfe');
                await page.click('#mn_info');
                await page.waitFor(() => document.querySelector('#frmAbout[open]') !== null);
                const info = await page.evaluate(offCentre, '#frmAbout', '#Form1');
                // The info dialog's own message box over the info dialog.
                await page.click(byId('frmAbout.cmdSysInfo'));
                await messageShown(page);
                const infoMessage = await page.evaluate(offCentre, 'dialog.message', '#frmAbout');
                assert.deepEqual(
                    { message, info, infoMessage },
                    { message: centred, info: centred, infoMessage: centred },
                );
            });

            it('draws the focus ring of each check box and option clear of its caption', async () => {
                const page = await engine.open('de-DE', viewport);
                // The ring's reach from what the style gives: an engine's own ("auto") reaches
                // as far as the engine likes, in Firefox onto the caption; "none" is no ring. An
                // option's ring is round: a circle drawn by its caption, as an outline around a
                // round button is square in Firefox.
                const ringOfFocused = () => {
                    const input = document.activeElement;
                    if (!input?.matches('.check > input, .option > input')) return null;
                    const box = input.getBoundingClientRect();
                    const gap = input.nextElementSibling.getBoundingClientRect().left - box.right;
                    const circle = getComputedStyle(input.nextElementSibling, '::before');
                    const option = input.matches('.option > input');
                    const [style, reach, round] =
                        option && circle.content !== 'none'
                            ? [
                                  circle.borderTopStyle,
                                  parseFloat(circle.left) + parseFloat(circle.width) - box.width,
                                  circle.borderTopLeftRadius === '50%',
                              ]
                            : [
                                  getComputedStyle(input).outlineStyle,
                                  parseFloat(getComputedStyle(input).outlineWidth) +
                                      parseFloat(getComputedStyle(input).outlineOffset),
                                  !option,
                              ];
                    return { id: input.id, style, round, clearance: Math.round((gap - reach) * 10) / 10 };
                };
                // Each reached by key: the start option, the other one chosen by an arrow key
                // (which WebKit does not count as keyboard focus), back by Tab and Shift+Tab,
                // then the check boxes.
                const steps = ['Tab', 'ShiftTab', 'ArrowDown', 'Tab', 'ShiftTab', ...Array(12).fill('Tab')];
                const rings = [];
                for (const step of steps) {
                    if (step === 'ShiftTab') await page.chord('Shift', 'Tab');
                    else await page.keyboard.press(step);
                    const ring = await page.evaluate(ringOfFocused);
                    if (ring) rings.push({ step, ...ring });
                }
                assert.equal(new Set(rings.map((ring) => ring.id)).size, 7, rings.map((ring) => ring.id).join(' '));
                const faults = rings.filter(
                    (ring) => ['auto', 'none'].includes(ring.style) || !ring.round || ring.clearance < 1,
                );
                assert.deepEqual(faults, []);
                // A press with the pointer draws none, as on the desktop.
                await page.click(byId('Option1(0)'));
                assert.equal((await page.evaluate(ringOfFocused))?.style ?? 'none', 'none');
            });

            if (name === 'desktop') {
                it("puts every control at its place from the description, in twips at 96 dpi, in the design's fonts, all at one scale", async () => {
                    const page = await engine.open('de-DE', viewport);
                    // Where each control is in its parent, and the client area's size, against
                    // the --x, --y, --w and --h the module wrote, at the scale the client area is
                    // drawn at (its width against the design's 547 px), to a 64th of a pixel.
                    const placed = await page.evaluate(() =>
                        [...document.querySelectorAll('#Form1 .placed, #Form1 .client')].map((element) => {
                            const style = getComputedStyle(element);
                            const box = element.getBoundingClientRect();
                            const parent = element.parentElement.getBoundingClientRect();
                            const place = ['--x', '--y', '--w', '--h'].map(
                                (property) => parseFloat(style.getPropertyValue(property)) || 0,
                            );
                            const client = element.matches('.client');
                            const at = client
                                ? [0, 0, box.width, box.height]
                                : [box.left - parent.left, box.top - parent.top, box.width, box.height];
                            return {
                                id: element.id || 'client',
                                place: client ? [0, 0, ...place.slice(2)] : place,
                                at,
                            };
                        }),
                    );
                    assert.equal(placed.length, 22);
                    const scale = placed.find((p) => p.id === 'client').at[2] / 547;
                    // 800 px leave room for less than the full scale (1.5 at the default font
                    // size): the window drawn smaller to fit, but not below the design's size.
                    assert.ok(scale > 1 && scale < 1.5, `scale ${scale}`);
                    const off = (value, design) => Math.abs(value - design * scale) > 1 / 32;
                    assert.deepEqual(
                        placed.filter(({ place, at }) => place.some((value, i) => off(at[i], value))),
                        [],
                    );
                    // The description's rows: Text2(0) at 2040, 480, 1335 x 285 twips; the client
                    // area 8205 x 3090 twips.
                    assert.deepEqual(placed.find((p) => p.id === 'Text2(0)').place, [136, 32, 89, 19]);
                    assert.deepEqual(placed.find((p) => p.id === 'client').place.slice(2), [547, 206]);

                    const fonts = await page.evaluate(() =>
                        ['#Frame1 > legend', '#Text1', '#Text3'].map((selector) => {
                            const style = getComputedStyle(document.querySelector(selector));
                            // WebKit writes the size to six places, the others to four.
                            return `${Math.round(parseFloat(style.fontSize) * 100) / 100}px ${style.fontWeight}`;
                        }),
                    );
                    // 8 pt and 9.75 pt bold at the window's scale: every caption fits at the
                    // design's size in Liberation Sans.
                    const px = (size) => `${Math.round(((size * 96) / 72) * scale * 100) / 100}px`;
                    assert.deepEqual(fonts, [`${px(8)} 400`, `${px(9.75)} 700`, `${px(8)} 400`]);
                });
            } else {
                it('stacks the frames in one column in tab order, with no sideways scrolling and targets of 44 px', async () => {
                    const page = await engine.open('de-DE', viewport);
                    const frames = await page.evaluate(() =>
                        [...document.querySelectorAll('#Form1 fieldset.frame')].map((frame) => {
                            const box = frame.getBoundingClientRect();
                            return { id: frame.id, left: box.left, top: box.top, bottom: box.bottom, right: box.right };
                        }),
                    );
                    assert.deepEqual(
                        frames.map((frame) => frame.id),
                        ['Frame1', 'Frame2', 'Frame3', 'Frame4'],
                    );
                    for (let i = 1; i < frames.length; ++i) {
                        assert.equal(frames[i].left, frames[0].left);
                        assert.ok(frames[i].top >= frames[i - 1].bottom, `${frames[i].id} below ${frames[i - 1].id}`);
                    }
                    assert.ok(frames.every((frame) => frame.right <= page.viewport.width));
                    const scroll = await page.evaluate(() => [
                        document.documentElement.scrollWidth,
                        document.documentElement.clientWidth,
                    ]);
                    assert.ok(scroll[0] <= scroll[1], `scrolls sideways: ${scroll}`);

                    // Every target a finger can hit, as the column layout draws them with or
                    // without a touch screen; and the same with the info dialog open.
                    const small = () =>
                        page.evaluate(() =>
                            [
                                ...document.querySelectorAll(
                                    '#Form1 input[type="text"], .check, .option, .menubar .menuitem, .window button, .menu .menuitem',
                                ),
                            ]
                                .filter((target) => target.getClientRects().length > 0)
                                .map((target) => {
                                    const box = target.getBoundingClientRect();
                                    return {
                                        target: target.id || target.textContent,
                                        width: box.width,
                                        height: box.height,
                                    };
                                })
                                .filter((box) => box.width < 44 || box.height < 44),
                        );
                    assert.deepEqual(await small(), []);
                    await page.click('#mn_hilfe');
                    await page.click('#mn_info');
                    await page.waitFor(() => document.querySelector('#frmAbout[open]') !== null);
                    assert.deepEqual(await small(), []);
                    const dialog = await page.evaluate(
                        () => document.getElementById('frmAbout').getBoundingClientRect().right,
                    );
                    assert.ok(dialog <= page.viewport.width, `the info dialog ends at ${dialog}`);
                });

                it('opens every menu within the screen', async () => {
                    const page = await engine.open('de-DE', viewport);
                    const outside = [];
                    for (const menu of ['mn_datei', 'mn_hilfe']) {
                        await page.click(`#${menu}`);
                        outside.push(
                            ...(await page.evaluate(
                                (width) =>
                                    [...document.querySelectorAll('[role="menu"]')]
                                        .filter((open) => open.getClientRects().length > 0)
                                        .map((open) => ({
                                            menu: open.getAttribute('aria-labelledby'),
                                            box: open.getBoundingClientRect(),
                                        }))
                                        .filter(({ box }) => box.left < 0 || box.right > width)
                                        .map(
                                            ({ menu: name, box }) =>
                                                `${name}: ${Math.round(box.left)}..${Math.round(box.right)}`,
                                        ),
                                page.viewport.width,
                            )),
                        );
                        await page.keyboard.press('Escape');
                    }
                    assert.deepEqual(outside, []);
                });
            }
        });
    }
}
