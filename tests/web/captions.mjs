// Every element of the open windows that shows a caption, with what is wrong with it: its text
// running past its box, or its box over another control's. Runs in the page.
export function captionFaults() {
    const faults = [];
    const captions = document.querySelectorAll(
        '.window legend, .check > span, .option > span, .window .label, .window .paragraph, .window button, .menubar > * > .menuitem, .window .title, .message p',
    );
    for (const caption of captions) {
        if (caption.getClientRects().length === 0) continue;
        if (caption.scrollWidth > caption.clientWidth || caption.scrollHeight > caption.clientHeight)
            faults.push(
                `${caption.id || caption.textContent}: ${caption.scrollWidth}x${caption.scrollHeight} in ${caption.clientWidth}x${caption.clientHeight}`,
            );
    }
    const overlap = (a, b) =>
        Math.min(a.right, b.right) - Math.max(a.left, b.left) > 0.5 &&
        Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 0.5;
    for (const container of document.querySelectorAll('.designed > .client, fieldset.frame')) {
        const boxes = [...container.children].filter((child) => !child.matches('legend'));
        const legend = container.querySelector(':scope > legend');
        if (legend) boxes.push(legend);
        for (let i = 0; i < boxes.length; ++i) {
            for (let j = i + 1; j < boxes.length; ++j) {
                if (overlap(boxes[i].getBoundingClientRect(), boxes[j].getBoundingClientRect()))
                    faults.push(`${boxes[i].id || boxes[i].textContent} over ${boxes[j].id || boxes[j].textContent}`);
            }
        }
    }
    return faults;
}
