/*
 * Carries calls from C++ to the page and events from the page to C++. Elements live in the
 * JavaScript table Module.n, and C++ holds just their indexes; the functions in the namespace turn
 * strings into pointer and length and call the matching JavaScript. An event goes the other way:
 * its texts are written to two shared buffers, velmuran_event builds an Event, Dispatch hands it
 * to the registered listeners, and work put off by Later runs when the outermost event ends.
 * Between BeginAdopting and EndAdopting, Create takes over elements already drawn, and writes to
 * attributes, classes and text are ignored.
 */
#include "web/windows/dom.hpp"

#include <emscripten/emscripten.h>

#include <array>
#include <string>
#include <vector>

// The bridge's JavaScript side. Elements are kept in Module.n by number and carry their number as
// "vh"; texts cross as UTF-16 code units (C++ to JavaScript: pointer and length; JavaScript to
// C++: written into a buffer of the module's). Double quotes only: single ones would be C
// character literals to the preprocessor.
// NOLINTBEGIN: the macros hold JavaScript
EM_JS(void, velmuran_dom_init, (), {
    Module.n = [ document, window ];
    document.vh = 0;
    window.vh = 1;
    Module.put = function(slot, text) {
        // Asks for the buffer on every call, since resizing can move it; >> 1 turns the byte
        // address into an index of 16-bit units, 4096 into 2048.
        const at = _velmuran_buffer(slot, text.length) >> 1;
        for (let i = 0; i < text.length; ++i) HEAPU16[at + i] = text.charCodeAt(i);
    };
    Module.s16 = function(at, length) {
        let text = "";
        for (let i = 0; i < length; ++i) text += String.fromCharCode(HEAPU16[(at >> 1) + i]);
        return text;
    };
    Module.s8 = function(at, length) {
        // One byte becomes one character, so tags, names and style values passed this way must be
        // ASCII.
        let text = "";
        for (let i = 0; i < length; ++i) text += String.fromCharCode(HEAPU8[at + i]);
        return text;
    };
    // While the window drawn into the page at build time is taken over, elements are not made
    // but taken in the order they were made then, and left as they are.
    Module.adopt = null;
    Module.adopted = 0;
    Module.add = function(element) {
        // The number is the next free index, 2 for the first element after document and window.
        // Numbers are not used again, so an old one can't come to mean another element.
        element.vh = Module.n.length;
        Module.n.push(element);
        return element.vh;
    };
});

// Takes over the drawn window if its first element carries the expected stamp. The sort compares
// numbers, as text would put 10 before 9.
EM_JS(int, velmuran_dom_begin_adopting, (const char* stamp, int stampLength), {
    const drawn = Array.from(document.querySelectorAll("[data-n]"));
    if (drawn.length === 0) return 0;
    drawn.sort(function(a, b) { return Number(a.dataset.n) - Number(b.dataset.n); });
    if (drawn[0].dataset.build !== Module.s8(stamp, stampLength)) {
        drawn[0].remove();
        return 0;
    }
    Module.adopt = drawn;
    Module.adopted = 0;
    return 1;
});

// Valid just after a successful begin; otherwise Module.adopt is null and the first line throws.
EM_JS(void, velmuran_dom_end_adopting, (), {
    // The drawn window was inert until now (web/prerender.mjs).
    Module.adopt[0].removeAttribute("inert");
    Module.adopt = null;
});

// While adopting, tag and parent are ignored and the next drawn element is handed out, so the
// drawing code must create the same elements in the same order as at build time. Otherwise numbers
// would go to the wrong elements. A negative parent leaves a new element outside the page.
EM_JS(int, velmuran_dom_create, (const char* tag, int tagLength, int parent), {
    if (Module.adopt) return Module.add(Module.adopt[Module.adopted++]);
    const element = document.createElement(Module.s8(tag, tagLength));
    if (parent >= 0) Module.n[parent].append(element);
    return Module.add(element);
});

// Gives the element a new number at every call, and `vh` then holds the latest; look an element up
// once and keep the result.
EM_JS(int, velmuran_dom_by_id, (const char* id, int idLength), {
    const element = document.getElementById(Module.s8(id, idLength));
    return element ? Module.add(element) : -1;
});

// A negative length stands for removal, since 0 is a valid, empty value.
EM_JS(void, velmuran_dom_attribute, (int node, const char* name, int nameLength, const char16_t* value, int valueLength), {
    if (Module.adopt) return;
    const element = Module.n[node];
    if (valueLength < 0)
        element.removeAttribute(Module.s8(name, nameLength));
    else
        element.setAttribute(Module.s8(name, nameLength), Module.s16(value, valueLength));
});

EM_JS(void, velmuran_dom_class, (int node, const char* name, int nameLength, int on), {
    if (Module.adopt) return;
    Module.n[node].classList.toggle(Module.s8(name, nameLength), on !== 0);
});

EM_JS(void, velmuran_dom_style, (int node, const char* name, int nameLength, const char* value, int valueLength), {
    if (Module.adopt) return;
    Module.n[node].style.setProperty(Module.s8(name, nameLength), Module.s8(value, valueLength));
});

EM_JS(void, velmuran_dom_text, (int node, const char16_t* text, int length, int append), {
    if (Module.adopt) return;
    const element = Module.n[node];
    if (append)
        element.append(Module.s16(text, length));
    else
        element.textContent = Module.s16(text, length);
});

EM_JS(void, velmuran_dom_append, (int parent, int node), {
    if (Module.adopt) return; Module.n[parent].append(Module.n[node]); });

EM_JS(void, velmuran_dom_after_frame, (), {
    requestAnimationFrame(function() {
        // The frame callback runs before the paint, a timer set in it after.
        setTimeout(function() { window.dispatchEvent(new Event("resize")); });
    });
});

EM_JS(void, velmuran_dom_hidden, (int node, int hidden), {
    if (!Module.adopt) Module.n[node].hidden = hidden !== 0;
});

EM_JS(void, velmuran_dom_remove, (int node), {
    const element = Module.n[node];
    // Forgotten first: a focused element taken out may still report losing the focus.
    for (const gone of [ element, ...element.querySelectorAll("*") ]) {
        if (gone.vh === undefined) continue;
        _velmuran_forget(gone.vh);
        // Emptied rather than cut out, so the other numbers keep their places; events and
        // ActiveElement now report the element as NoNode.
        Module.n[gone.vh] = null;
    }
    element.remove();
});

// The order of `names` must match EventType: the position is both the bit tested in the mask and
// the type sent to C++. KeyDown, at 4, has bit 16.
EM_JS(void, velmuran_dom_listen, (int node, unsigned mask), {
    const element = Module.n[node];
    const names = [ "click", "change", "focus", "blur", "keydown", "beforeinput", "input", "mousedown", "mouseup",
                    "cancel", "resize" ];
    const numberOf = function(target) { return target && target.vh !== undefined && Module.n[target.vh] === target ? target.vh : -1; };
    names.forEach(function(name, type) {
        const bit = 1 << type;
        // `vt` holds the types this element already has a browser listener for. A second one would
        // send each event to C++ twice, where Dispatch already serves all registrations.
        if (!(mask & bit) || ((element.vt || 0) & bit)) return;
        element.vt = (element.vt || 0) | bit;
        element.addEventListener(name, function(event) {
            let text = event.key !== undefined ? event.key : event.data;
            if ((text === null || text === undefined) && event.dataTransfer) text = event.dataTransfer.getData("text/plain");
            Module.put(0, text || "");
            Module.put(1, event.code !== undefined ? event.code : (event.inputType || ""));
            // The bits velmuran_event takes apart again: Alt with Shift on a touch screen is 1 + 4
            // + 16 = 21.
            const flags = (event.altKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.shiftKey ? 4 : 0) | (event.metaKey ? 8 : 0)
                | (matchMedia("(pointer: coarse)").matches ? 16 : 0);
            // An error escaping the program mid-event must not leave it believing it is still in
            // that event, which would hold back all work put off until events are through.
            Module.depth = (Module.depth || 0) + 1;
            let cancel = 0;
            try {
                cancel = _velmuran_event(node, type, numberOf(event.target), numberOf(event.relatedTarget), flags);
            } catch (error) {
                // An error in an event raised inside another doesn't stop the outer one, but
                // leaves the count in C++ one too high. The mark waits until the outermost event
                // ends, as settling sooner would run deferred work in the middle of it.
                Module.broken = true;
                throw error;
            } finally {
                if (--Module.depth === 0 && Module.broken) {
                    Module.broken = false;
                    _velmuran_settle();
                }
            }
            if (cancel) event.preventDefault();
        });
    });
});

// Returns the length and leaves the text in slot 0, where an event's key also arrives;
// velmuran_event has copied that key by the time a listener can ask.
EM_JS(int, velmuran_dom_value, (int node), {
    const value = Module.n[node].value;
    Module.put(0, value);
    return value.length;
});

EM_JS(void, velmuran_dom_set_value, (int node, const char16_t* text, int length), {
    if (Module.adopt) return;
    Module.n[node].value = Module.s16(text, length);
});

EM_JS(int, velmuran_dom_selection_start, (int node), { return Module.n[node].selectionStart; });
EM_JS(int, velmuran_dom_selection_end, (int node), { return Module.n[node].selectionEnd; });

EM_JS(void, velmuran_dom_select, (int node, int start, int end), { Module.n[node].setSelectionRange(start, end); });

EM_JS(void, velmuran_dom_replace_range, (int node, const char16_t* text, int length, int start, int end), {
    Module.n[node].setRangeText(Module.s16(text, length), start, end, "end");
});

EM_JS(int, velmuran_dom_checked, (int node), { return Module.n[node].checked ? 1 : 0; });
EM_JS(void, velmuran_dom_set_checked, (int node, int checked), { Module.n[node].checked = checked !== 0; });

// A removed element's entry is null and NoNode finds no entry, so giving the focus back to
// something that has gone does nothing.
EM_JS(void, velmuran_dom_focus, (int node), {
    const element = Module.n[node];
    if (element && element.isConnected) element.focus();
});

// Focus on an element without a live number, such as a body that was never numbered, counts as
// NoNode.
EM_JS(int, velmuran_dom_active, (), {
    const active = document.activeElement;
    return active && active.vh !== undefined && Module.n[active.vh] === active ? active.vh : -1;
});

EM_JS(void, velmuran_dom_show_modal, (int node), { Module.n[node].showModal(); });
EM_JS(void, velmuran_dom_close, (int node), { Module.n[node].close(); });

EM_JS(int, velmuran_dom_fits, (int node), {
    const element = Module.n[node];
    return element.scrollWidth <= element.clientWidth && element.scrollHeight <= element.clientHeight ? 1 : 0;
});

EM_JS(int, velmuran_dom_placed, (int node), { return getComputedStyle(Module.n[node]).position === "absolute" ? 1 : 0; });

// NOLINTEND

// In language.js: it must not fail where the browser's language is no language tag.
extern "C" int velmuran_dom_decimal_separator();
extern "C" double velmuran_dom_font_pixels(int node); // dom_library.js

namespace velmuran::web {
namespace {

// One row per Listen call. The listener isn't owned and must live until its element is removed or
// Unlisten is called.
struct Registration {
    Node node;
    unsigned mask;
    Listener* listener;
};

std::vector<Registration>& registrations()
{
    static std::vector<Registration> all;
    return all;
}

// Slot 0 takes a key or inserted text and also the values read from fields, slot 1 a key code or
// input type.
std::array<std::u16string, 2>& eventTexts()
{
    static std::array<std::u16string, 2> texts;
    return texts;
}

std::vector<std::function<void()>>& deferred()
{
    static std::vector<std::function<void()>> work;
    return work;
}

// Above 0 while an event is being handled, and 2 or more when handling it raised another, as Focus
// does.
int dispatchDepth = 0;
bool adopting = false;
std::string expectedStamp;

bool initialised = false;

// Sets up Module.n before anything is numbered. Listen calls it too, as DocumentNode and
// BrowserNode can be used without creating anything.
void ensureInitialised()
{
    if (!initialised) {
        initialised = true;
        velmuran_dom_init();
    }
}

int length(std::string_view text)
{
    return static_cast<int>(text.size());
}

int length(std::u16string_view text)
{
    return static_cast<int>(text.size());
}

// A copy, as the next text from the page overwrites the slot.
std::u16string bufferText(int size)
{
    return eventTexts()[0].substr(0, static_cast<std::size_t>(size));
}

} // namespace

Node Create(std::string_view tag, Node parent)
{
    ensureInitialised();
    return velmuran_dom_create(tag.data(), length(tag), parent);
}

Node ById(std::string_view id)
{
    ensureInitialised();
    return velmuran_dom_by_id(id.data(), length(id));
}

void SetAttribute(Node node, std::string_view name, std::u16string_view value)
{
    velmuran_dom_attribute(node, name.data(), length(name), value.data(), length(value));
}

// Widens char by char, which is right for ASCII; other text needs the UTF-16 overload.
void SetAttribute(Node node, std::string_view name, std::string_view value)
{
    SetAttribute(node, name, std::u16string(value.begin(), value.end()));
}

void RemoveAttribute(Node node, std::string_view name)
{
    velmuran_dom_attribute(node, name.data(), length(name), nullptr, -1);
}

void AddClass(Node node, std::string_view name)
{
    SetClass(node, name, true);
}

void SetClass(Node node, std::string_view name, bool on)
{
    velmuran_dom_class(node, name.data(), length(name), on ? 1 : 0);
}

void SetStyle(Node node, std::string_view property, std::string_view value)
{
    velmuran_dom_style(node, property.data(), length(property), value.data(), length(value));
}

void SetText(Node node, std::u16string_view text)
{
    velmuran_dom_text(node, text.data(), length(text), 0);
}

void AppendText(Node node, std::u16string_view text)
{
    velmuran_dom_text(node, text.data(), length(text), 1);
}

void Clear(Node node)
{
    SetText(node, {});
}

void SetHidden(Node node, bool hidden)
{
    velmuran_dom_hidden(node, hidden ? 1 : 0);
}

void ExpectDrawnWindow(std::string_view stamp)
{
    expectedStamp = stamp;
}

// Compares with the stamp from ExpectDrawnWindow, so that call comes first. After true, the window
// is drawn through the usual calls and EndAdopting must follow.
bool BeginAdopting()
{
    ensureInitialised();
    adopting = velmuran_dom_begin_adopting(expectedStamp.data(), length(expectedStamp)) != 0;
    return adopting;
}

void EndAdopting()
{
    adopting = false;
    velmuran_dom_end_adopting();
}

bool Adopting()
{
    return adopting;
}

void Append(Node parent, Node node)
{
    velmuran_dom_append(parent, node);
}

void ResizeAfterFirstFrame()
{
    velmuran_dom_after_frame();
}

void Remove(Node node)
{
    velmuran_dom_remove(node);
}

void Listen(Node node, unsigned mask, Listener& listener)
{
    ensureInitialised();
    registrations().push_back({node, mask, &listener});
    velmuran_dom_listen(node, mask);
}

void Unlisten(Node node, Listener& listener)
{
    std::erase_if(registrations(), [node, &listener](const Registration& registration) {
        return registration.node == node && registration.listener == &listener;
    });
}

std::u16string Value(Node node)
{
    return bufferText(velmuran_dom_value(node));
}

void SetValue(Node node, std::u16string_view text)
{
    velmuran_dom_set_value(node, text.data(), length(text));
}

Selection SelectionOf(Node node)
{
    return {static_cast<std::size_t>(velmuran_dom_selection_start(node)),
            static_cast<std::size_t>(velmuran_dom_selection_end(node))};
}

void Select(Node node, std::size_t start, std::size_t end)
{
    velmuran_dom_select(node, static_cast<int>(start), static_cast<int>(end));
}

void ReplaceRange(Node node, std::u16string_view text, std::size_t start, std::size_t end)
{
    velmuran_dom_replace_range(node, text.data(), length(text), static_cast<int>(start), static_cast<int>(end));
}

bool Checked(Node node)
{
    return velmuran_dom_checked(node) != 0;
}

void SetChecked(Node node, bool checked)
{
    velmuran_dom_set_checked(node, checked ? 1 : 0);
}

void Focus(Node node)
{
    velmuran_dom_focus(node);
}

Node ActiveElement()
{
    return velmuran_dom_active();
}

void ShowModal(Node node)
{
    velmuran_dom_show_modal(node);
}

void CloseDialog(Node node)
{
    velmuran_dom_close(node);
}

bool ContentFits(Node node)
{
    return velmuran_dom_fits(node) != 0;
}

double FontPixels(Node node)
{
    return velmuran_dom_font_pixels(node);
}

bool IsPlaced(Node node)
{
    return velmuran_dom_placed(node) != 0;
}

std::u16string DecimalSeparator()
{
    ensureInitialised();
    return bufferText(velmuran_dom_decimal_separator());
}

bool Dispatch(const Event& event)
{
    // Copied first: a listener may add others, or have its element removed, on the way.
    std::vector<Listener*> listeners;
    // These pointers are used until the loop below ends, so a listener is destroyed through Later,
    // not from inside Handle.
    for (const Registration& registration : registrations()) {
        if (registration.node == event.node && (registration.mask & Bit(event.type)) != 0)
            listeners.push_back(registration.listener);
    }
    bool cancel = false;
    // Handle comes first in the `||`, so a cancelled event still reaches the remaining listeners.
    for (Listener* listener : listeners)
        cancel = listener->Handle(event) || cancel;
    return cancel;
}

void RunDeferred()
{
    // What was put off may itself put off more.
    while (!deferred().empty()) {
        // Moved out first: a job may add to the list, which would invalidate a loop running over
        // it.
        auto work = std::move(deferred());
        deferred().clear();
        for (const auto& job : work)
            job();
    }
}

void Later(std::function<void()> work)
{
    if (dispatchDepth == 0)
        work();
    else
        deferred().push_back(std::move(work));
}

std::u16string& EventText(int slot)
{
    return eventTexts()[static_cast<std::size_t>(slot)];
}

} // namespace velmuran::web

extern "C" {

// Where the bridge writes a text of `length` code units for the event it is about to hand over.
EMSCRIPTEN_KEEPALIVE char16_t* velmuran_buffer(int slot, int length)
{
    std::u16string& text = velmuran::web::EventText(slot == 0 ? 0 : 1);
    // Sized before the page writes straight into it; the pointer holds until the slot is next
    // changed.
    text.assign(static_cast<std::size_t>(length < 0 ? 0 : length), u'\0');
    return text.data();
}

// An element is gone: nothing of it is dispatched any more.
EMSCRIPTEN_KEEPALIVE void velmuran_forget(int node)
{
    std::erase_if(velmuran::web::registrations(),
                  [node](const velmuran::web::Registration& registration) { return registration.node == node; });
}

// An event was abandoned by an error in the page: none is being dispatched now, and what was put
// off until they were through runs.
EMSCRIPTEN_KEEPALIVE void velmuran_settle()
{
    // Back to 0 first, or later events would never reach the end that runs deferred work.
    velmuran::web::dispatchDepth = 0;
    velmuran::web::RunDeferred();
}

// A DOM event, with its texts already in the buffers; non-zero cancels its default action.
EMSCRIPTEN_KEEPALIVE int velmuran_event(int node, int type, int target, int related, int flags)
{
    using namespace velmuran::web;
    // WebKitGTK names Shift+Tab's key "Unidentified" (GTK's ISO_Left_Tab); the physical key
    // says what it is.
    if (EventText(0) == u"Unidentified" && EventText(1) == u"Tab")
        EventText(0) = u"Tab";
    // Copies both texts, because a listener that calls Value overwrites slot 0.
    Event event{static_cast<EventType>(type), node, target, related, EventText(0), EventText(1)};
    event.alt = (flags & 1) != 0;
    event.ctrl = (flags & 2) != 0;
    event.shift = (flags & 4) != 0;
    event.meta = (flags & 8) != 0;
    event.touch = (flags & 16) != 0;
    ++velmuran::web::dispatchDepth;
    const bool cancel = Dispatch(event);
    // Just the outermost event runs deferred work; a nested one returns into a handler still using
    // its objects.
    if (--velmuran::web::dispatchDepth == 0)
        RunDeferred();
    return cancel ? 1 : 0;
}

} // extern "C"
