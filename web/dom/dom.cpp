#include "web/dom/dom.hpp"

#include <emscripten/emscripten.h>

#include <array>
#include <string>
#include <vector>

// The bridge's JavaScript side, in dom.js and language.js (linked with --js-library). Texts go
// as pointer and length; texts coming back are written into the first event text buffer.
extern "C" {
void velmuran_dom_init();
int velmuran_dom_create(const char* tag, int tagLength, int parent);
int velmuran_dom_by_id(const char* id, int idLength);
int velmuran_dom_relative(int node, int index);
int velmuran_dom_drawn_window(const char* stamp, int stampLength);
void velmuran_dom_attribute(int node, const char* name, int nameLength, const char16_t* value, int valueLength);
void velmuran_dom_class(int node, const char* name, int nameLength, int on);
void velmuran_dom_style(int node, const char* name, int nameLength, const char* value, int valueLength);
void velmuran_dom_text(int node, const char16_t* text, int length, int append);
void velmuran_dom_append(int parent, int node);
void velmuran_dom_after_frame();
void velmuran_dom_hidden(int node, int hidden);
void velmuran_dom_remove(int node);
void velmuran_dom_listen(int node, unsigned mask);
int velmuran_dom_value(int node);
void velmuran_dom_set_value(int node, const char16_t* text, int length);
int velmuran_dom_selection_start(int node);
int velmuran_dom_selection_end(int node);
void velmuran_dom_select(int node, int start, int end);
void velmuran_dom_replace_range(int node, const char16_t* text, int length, int start, int end);
int velmuran_dom_checked(int node);
void velmuran_dom_set_checked(int node, int checked);
void velmuran_dom_focus(int node);
void velmuran_dom_blur(int node);
int velmuran_dom_active();
void velmuran_dom_show_modal(int node, int owner);
void velmuran_dom_place_over(int node);
void velmuran_dom_close(int node);
int velmuran_dom_fits(int node);
double velmuran_dom_font_pixels(int node);
double velmuran_dom_width(int node);
int velmuran_dom_placed(int node);
// In language.js: it must not fail where the browser's language is no language tag.
int velmuran_dom_decimal_separator();
}

namespace velmuran::web {
namespace {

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

int dispatchDepth = 0;

bool initialised = false;

void ensureInitialised()
{
    if (!initialised) {
        initialised = true;
        velmuran_dom_init();
    }
}

int length(std::string_view text) { return static_cast<int>(text.size()); }

int length(std::u16string_view text) { return static_cast<int>(text.size()); }

// The letter of a key press: from the physical key where it is a letter ("KeyB"), which Alt
// leaves alone on every layout, else the key's character.
char16_t LetterOf(std::u16string_view key, std::u16string_view code)
{
    if (code.size() == 4 && code.starts_with(u"Key"))
        return code[3];
    return key.size() == 1 ? key[0] : u'\0';
}

std::u16string bufferText(int size) { return eventTexts()[0].substr(0, static_cast<std::size_t>(size)); }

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

void SetAttribute(Node node, std::string_view name, std::string_view value)
{
    SetAttribute(node, name, std::u16string(value.begin(), value.end()));
}

void RemoveAttribute(Node node, std::string_view name)
{
    velmuran_dom_attribute(node, name.data(), length(name), nullptr, -1);
}

void AddClass(Node node, std::string_view name) { SetClass(node, name, true); }

void SetClass(Node node, std::string_view name, bool on)
{
    velmuran_dom_class(node, name.data(), length(name), on ? 1 : 0);
}

void SetStyle(Node node, std::string_view property, std::string_view value)
{
    velmuran_dom_style(node, property.data(), length(property), value.data(), length(value));
}

void SetText(Node node, std::u16string_view text) { velmuran_dom_text(node, text.data(), length(text), 0); }

void AppendText(Node node, std::u16string_view text) { velmuran_dom_text(node, text.data(), length(text), 1); }

void Clear(Node node) { SetText(node, {}); }

void SetHidden(Node node, bool hidden) { velmuran_dom_hidden(node, hidden ? 1 : 0); }

Node DrawnWindow(std::string_view stamp)
{
    ensureInitialised();
    return velmuran_dom_drawn_window(stamp.data(), length(stamp));
}

Node Parent(Node node) { return velmuran_dom_relative(node, -1); }

Node ChildAt(Node node, int index) { return velmuran_dom_relative(node, index); }

void Append(Node parent, Node node) { velmuran_dom_append(parent, node); }

void ResizeAfterFirstFrame() { velmuran_dom_after_frame(); }

void Remove(Node node) { velmuran_dom_remove(node); }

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

std::u16string Value(Node node) { return bufferText(velmuran_dom_value(node)); }

void SetValue(Node node, std::u16string_view text) { velmuran_dom_set_value(node, text.data(), length(text)); }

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

bool Checked(Node node) { return velmuran_dom_checked(node) != 0; }

void SetChecked(Node node, bool checked) { velmuran_dom_set_checked(node, checked ? 1 : 0); }

void Focus(Node node) { velmuran_dom_focus(node); }

void Blur(Node node) { velmuran_dom_blur(node); }

Node ActiveElement() { return velmuran_dom_active(); }

void ShowModal(Node node, Node owner) { velmuran_dom_show_modal(node, owner); }

void PlaceOverOwner(Node node) { velmuran_dom_place_over(node); }

void CloseDialog(Node node) { velmuran_dom_close(node); }

bool ContentFits(Node node) { return velmuran_dom_fits(node) != 0; }

double FontPixels(Node node) { return velmuran_dom_font_pixels(node); }

double WidthPixels(Node node) { return velmuran_dom_width(node); }

bool IsPlaced(Node node) { return velmuran_dom_placed(node) != 0; }

std::u16string DecimalSeparator()
{
    ensureInitialised();
    return bufferText(velmuran_dom_decimal_separator());
}

bool Dispatch(const Event& event)
{
    // Copied first: a listener may add others, or have its element removed, on the way.
    std::vector<Listener*> listeners;
    for (const Registration& registration : registrations()) {
        if (registration.node == event.node && (registration.mask & Bit(event.type)) != 0)
            listeners.push_back(registration.listener);
    }
    bool cancel = false;
    for (Listener* listener : listeners)
        cancel = listener->Handle(event) || cancel;
    return cancel;
}

void RunDeferred()
{
    // What was put off may itself put off more.
    while (!deferred().empty()) {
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

std::u16string& EventText(int slot) { return eventTexts()[static_cast<std::size_t>(slot)]; }

} // namespace velmuran::web

extern "C" {

// Where the bridge writes a text of `length` code units for the event it is about to hand over.
EMSCRIPTEN_KEEPALIVE char16_t* velmuran_buffer(int slot, int length)
{
    std::u16string& text = velmuran::web::EventText(slot == 0 ? 0 : 1);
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
    Event event{static_cast<EventType>(type), node, target, related, EventText(0), EventText(1)};
    if (event.type == EventType::KeyDown)
        event.letter = LetterOf(event.key, event.code);
    event.alt = (flags & 1) != 0;
    event.ctrl = (flags & 2) != 0;
    event.shift = (flags & 4) != 0;
    event.meta = (flags & 8) != 0;
    event.touch = (flags & 16) != 0;
    ++velmuran::web::dispatchDepth;
    const bool cancel = Dispatch(event);
    if (--velmuran::web::dispatchDepth == 0)
        RunDeferred();
    return cancel ? 1 : 0;
}

} // extern "C"
