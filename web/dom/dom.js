// The page's side of the bridge (web/dom/dom.hpp), linked with --js-library. Elements are kept in
// dom.nodes by number and carry their number as "vh"; texts cross as UTF-16 code units (C++ to
// JavaScript: pointer and length; JavaScript to C++: written into a buffer of the module's).
// Events are caught once per type at the document (the browser window for resize) and handed to
// every listened element on the way from the target up.
const velmuranDom = {
    $dom: {
        nodes: null,
        // In the order of EventType (dom.hpp).
        types: [
            'click',
            'change',
            'focus',
            'blur',
            'keydown',
            'beforeinput',
            'input',
            'mousedown',
            'mouseup',
            'cancel',
            'resize',
        ],
        depth: 0,
        broken: false,
        add: function (element) {
            element.vh = dom.nodes.length;
            dom.nodes.push(element);
            return element.vh;
        },
        // An element found in the page: its number, given now if it has none.
        number: function (element) {
            if (!element) return -1;
            return dom.numberOf(element) >= 0 ? element.vh : dom.add(element);
        },
        numberOf: function (element) {
            return element && element.vh !== undefined && dom.nodes[element.vh] === element ? element.vh : -1;
        },
        // A modal dialog over its owner (dialog.vo), as a desktop program's dialog sits over its
        // owner window: centred on the part of the owner in view, kept within the viewport; moved
        // there from the browser's place for it, the viewport's middle, so its size stays the
        // browser's. Again whenever the viewport changes, after the windows have heard of it.
        placeOver: function (dialog) {
            if (!dom.placing) {
                dom.placing = true;
                window.addEventListener('resize', function () {
                    for (const open of document.querySelectorAll('dialog[open]')) if (open.vo) dom.placeOver(open);
                });
            }
            const owner = dialog.vo.getBoundingClientRect();
            const box = dialog.getBoundingClientRect();
            const along = function (from, to, size, room) {
                const start = Math.max(from, 0);
                const end = Math.min(to, room);
                const middle = end > start ? (start + end) / 2 : room / 2;
                const centre = size >= room ? room / 2 : Math.min(Math.max(middle, size / 2), room - size / 2);
                return centre - room / 2 + 'px';
            };
            const { clientWidth, clientHeight } = document.documentElement;
            dialog.style.setProperty('--over-x', along(owner.left, owner.right, box.width, clientWidth));
            dialog.style.setProperty('--over-y', along(owner.top, owner.bottom, box.height, clientHeight));
        },
        put: function (slot, text) {
            const at = _velmuran_buffer(slot, text.length) >> 1;
            for (let i = 0; i < text.length; ++i) HEAPU16[at + i] = text.charCodeAt(i);
        },
        s16: function (at, length) {
            let text = '';
            for (let i = 0; i < length; ++i) text += String.fromCharCode(HEAPU16[(at >> 1) + i]);
            return text;
        },
        s8: function (at, length) {
            let text = '';
            for (let i = 0; i < length; ++i) text += String.fromCharCode(HEAPU8[at + i]);
            return text;
        },
        dispatch: function (event, type) {
            const bit = 1 << type;
            const listened = [];
            for (let at = event.target; at; at = at.parentNode) {
                if (dom.numberOf(at) >= 0 && at.vt & bit) listened.push(at.vh);
            }
            let text = event.key !== undefined ? event.key : event.data;
            if ((text === null || text === undefined) && event.dataTransfer)
                text = event.dataTransfer.getData('text/plain');
            const code = event.code !== undefined ? event.code : event.inputType || '';
            const flags =
                (event.altKey ? 1 : 0) |
                (event.ctrlKey ? 2 : 0) |
                (event.shiftKey ? 4 : 0) |
                (event.metaKey ? 8 : 0) |
                (matchMedia('(pointer: coarse)').matches ? 16 : 0);
            let cancel = 0;
            // An error escaping the program mid-event must not leave it believing it is still in
            // that event, which would hold back all work put off until events are through.
            ++dom.depth;
            try {
                for (const node of listened) {
                    // A listener before may have taken this element out.
                    if (dom.nodes[node] === null) continue;
                    // Again for each: a listener may have used the buffers.
                    dom.put(0, text || '');
                    dom.put(1, code);
                    cancel |= _velmuran_event(
                        node,
                        type,
                        dom.numberOf(event.target),
                        dom.numberOf(event.relatedTarget),
                        flags,
                    );
                }
            } catch (error) {
                dom.broken = true;
                throw error;
            } finally {
                if (--dom.depth === 0 && dom.broken) {
                    dom.broken = false;
                    _velmuran_settle();
                }
            }
            if (cancel) event.preventDefault();
        },
    },

    velmuran_dom_init: function () {
        dom.nodes = [document, window];
        document.vh = 0;
        window.vh = 1;
        dom.types.forEach(function (name, type) {
            // Focus, blur and a dialog's cancel do not bubble: they are caught on their way down.
            const capture = name === 'focus' || name === 'blur' || name === 'cancel';
            (name === 'resize' ? window : document).addEventListener(
                name,
                function (event) {
                    dom.dispatch(event, type);
                },
                capture,
            );
        });
    },

    velmuran_dom_create: function (tag, tagLength, parent) {
        const element = document.createElement(dom.s8(tag, tagLength));
        if (parent >= 0) dom.nodes[parent].append(element);
        return dom.add(element);
    },

    velmuran_dom_by_id: function (id, idLength) {
        return dom.number(document.getElementById(dom.s8(id, idLength)));
    },

    // The element's parent (index < 0) or its element child at index.
    velmuran_dom_relative: function (node, index) {
        const element = dom.nodes[node];
        return dom.number(index < 0 ? element.parentElement : element.children[index]);
    },

    // The window drawn into the page when the site was built (web/tools/prerender.mjs), if this
    // build drew it; one drawn by another build, or before builds stamped theirs, is taken out.
    // Its elements are numbered (data-n), the window first.
    velmuran_dom_drawn_window: function (stamp, stampLength) {
        const drawn = document.querySelector('[data-n]');
        if (!drawn) return -1;
        if (drawn.dataset.build !== dom.s8(stamp, stampLength)) {
            drawn.remove();
            return -1;
        }
        return dom.number(drawn);
    },

    velmuran_dom_attribute: function (node, name, nameLength, value, valueLength) {
        const element = dom.nodes[node];
        if (valueLength < 0) element.removeAttribute(dom.s8(name, nameLength));
        else element.setAttribute(dom.s8(name, nameLength), dom.s16(value, valueLength));
    },

    velmuran_dom_class: function (node, name, nameLength, on) {
        dom.nodes[node].classList.toggle(dom.s8(name, nameLength), on !== 0);
    },

    velmuran_dom_style: function (node, name, nameLength, value, valueLength) {
        dom.nodes[node].style.setProperty(dom.s8(name, nameLength), dom.s8(value, valueLength));
    },

    velmuran_dom_text: function (node, text, length, append) {
        const element = dom.nodes[node];
        if (append) element.append(dom.s16(text, length));
        else element.textContent = dom.s16(text, length);
    },

    velmuran_dom_append: function (parent, node) {
        dom.nodes[parent].append(dom.nodes[node]);
    },

    velmuran_dom_after_frame: function () {
        requestAnimationFrame(function () {
            setTimeout(function () {
                window.dispatchEvent(new Event('resize'));
            });
        });
    },

    velmuran_dom_hidden: function (node, hidden) {
        dom.nodes[node].hidden = hidden !== 0;
    },

    velmuran_dom_remove: function (node) {
        const element = dom.nodes[node];
        // Forgotten first: a focused element taken out may still report losing the focus.
        for (const gone of [element, ...element.querySelectorAll('*')]) {
            if (dom.numberOf(gone) < 0) continue;
            _velmuran_forget(gone.vh);
            dom.nodes[gone.vh] = null;
        }
        element.remove();
    },

    velmuran_dom_listen: function (node, mask) {
        const element = dom.nodes[node];
        element.vt = (element.vt || 0) | mask;
    },

    velmuran_dom_value: function (node) {
        const value = dom.nodes[node].value;
        dom.put(0, value);
        return value.length;
    },

    velmuran_dom_set_value: function (node, text, length) {
        dom.nodes[node].value = dom.s16(text, length);
    },

    velmuran_dom_selection_start: function (node) {
        return dom.nodes[node].selectionStart;
    },
    velmuran_dom_selection_end: function (node) {
        return dom.nodes[node].selectionEnd;
    },
    velmuran_dom_select: function (node, start, end) {
        dom.nodes[node].setSelectionRange(start, end);
    },

    velmuran_dom_replace_range: function (node, text, length, start, end) {
        dom.nodes[node].setRangeText(dom.s16(text, length), start, end, 'end');
    },

    velmuran_dom_checked: function (node) {
        return dom.nodes[node].checked ? 1 : 0;
    },
    velmuran_dom_set_checked: function (node, checked) {
        dom.nodes[node].checked = checked !== 0;
    },

    velmuran_dom_focus: function (node) {
        const element = dom.nodes[node];
        if (element && element.isConnected) element.focus();
    },

    velmuran_dom_blur: function (node) {
        const element = dom.nodes[node];
        if (element && element.isConnected) element.blur();
    },

    velmuran_dom_active: function () {
        return dom.numberOf(document.activeElement);
    },

    velmuran_dom_show_modal: function (node, owner) {
        const dialog = dom.nodes[node];
        dialog.vo = dom.nodes[owner];
        dialog.showModal();
        dom.placeOver(dialog);
    },
    velmuran_dom_place_over: function (node) {
        dom.placeOver(dom.nodes[node]);
    },
    velmuran_dom_close: function (node) {
        dom.nodes[node].close();
    },

    velmuran_dom_fits: function (node) {
        const element = dom.nodes[node];
        return element.scrollWidth <= element.clientWidth && element.scrollHeight <= element.clientHeight ? 1 : 0;
    },

    // The size in CSS pixels the element's text is drawn in. A text zoom or a minimum font size
    // makes it larger than the style sheet asks.
    velmuran_dom_font_pixels: function (node) {
        return parseFloat(getComputedStyle(dom.nodes[node]).fontSize);
    },

    // The element's width as drawn, in CSS pixels (fractions too).
    velmuran_dom_width: function (node) {
        return dom.nodes[node].getBoundingClientRect().width;
    },

    velmuran_dom_placed: function (node) {
        return getComputedStyle(dom.nodes[node]).position === 'absolute' ? 1 : 0;
    },
};
// Every bridge function uses the elements and helpers above.
autoAddDeps(velmuranDom, '$dom');
mergeInto(LibraryManager.library, velmuranDom);
