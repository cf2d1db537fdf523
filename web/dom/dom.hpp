#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The page's document as the windows see it: elements by number, and the few things the views do
// with them. Each call is one small JavaScript function (dom.js); everything else is C++.
namespace velmuran::web {

// An element (or the document, or the browser window) as the bridge numbers it.
using Node = int;
inline constexpr Node NoNode = -1;
inline constexpr Node DocumentNode = 0; // the document: keys and pointer presses anywhere
inline constexpr Node BrowserNode = 1;  // the browser window: its size changing

// The events a view can listen to; each is the DOM event of the same name.
enum class EventType : std::uint8_t {
    Click,
    Change,
    Focus,
    Blur,
    KeyDown,
    BeforeInput,
    Input,
    MouseDown,
    MouseUp,
    Cancel, // Esc on a modal dialog
    Resize,
};

constexpr unsigned Bit(EventType type) { return 1U << static_cast<unsigned>(type); }

struct Event {
    EventType type;
    Node node;           // the element listened on
    Node target;         // the element it happened to (a child, for events that bubble)
    Node related;        // focus and blur: where the focus comes from or goes to, NoNode for elsewhere
    std::u16string key;  // KeyDown: its key; BeforeInput: the text it inserts
    std::u16string code; // KeyDown: the physical key ("KeyB"); BeforeInput: its inputType
    bool alt = false;
    bool ctrl = false;
    bool shift = false;
    bool meta = false;
    bool touch = false; // on a touch screen (a coarse pointer): its keys come from a keypad on it
    // KeyDown: the letter of the key, from the physical key where it is one (Alt leaves it alone
    // on every layout), else the key's own character; '\0' for a key that is no character.
    char16_t letter = u'\0';
};

// What listens to an element's events. Handle returns true to cancel the event's default action.
class Listener {
public:
    virtual ~Listener() = default;
    virtual bool Handle(const Event& event) = 0;
};

struct Selection {
    std::size_t start;
    std::size_t end;
};

// Builds elements.
Node Create(std::string_view tag, Node parent);
Node ById(std::string_view id);
void SetAttribute(Node node, std::string_view name, std::u16string_view value);
void SetAttribute(Node node, std::string_view name, std::string_view value);
void RemoveAttribute(Node node, std::string_view name);
void AddClass(Node node, std::string_view name);
void SetClass(Node node, std::string_view name, bool on);
// A custom property of the element's style ("--x"), which the style sheet uses or not.
void SetStyle(Node node, std::string_view property, std::string_view value);
void SetText(Node node, std::u16string_view text);
void AppendText(Node node, std::u16string_view text);
void Clear(Node node);
void SetHidden(Node node, bool hidden);
// The window drawn into the page when the site was built (web/tools/prerender.mjs), shown by the
// browser while the module loads, if it carries `stamp`, the stamp of this build's; NoNode when the
// page holds none. A drawn window of another build (a cached page beside a new module) is taken
// out, and the window is to be made anew.
Node DrawnWindow(std::string_view stamp);
// An element's parent, and its element child at `index`; NoNode when there is none.
Node Parent(Node node);
Node ChildAt(Node node, int index);

// Puts an element made without a parent into one; a window is built apart and put into the page
// whole, which spares the page working out its style after every step.
void Append(Node parent, Node node);
// Hands the browser window's listeners a Resize once the page has been drawn: for what can wait
// until the user sees the window.
void ResizeAfterFirstFrame();
// Takes the element out of the document and forgets it and everything in it.
void Remove(Node node);

// Events of the kinds in `mask` (Bit()) at the element or inside it go to `listener` until the
// element is removed; the element's own listeners are handed an event before its parent's.
void Listen(Node node, unsigned mask, Listener& listener);
// Stops them, for the document and the browser window, which outlive every window.
void Unlisten(Node node, Listener& listener);

// Text fields, check boxes and option buttons.
std::u16string Value(Node node);
void SetValue(Node node, std::u16string_view text);
Selection SelectionOf(Node node);
void Select(Node node, std::size_t start, std::size_t end);
// Replaces the characters from start to end with text and puts the caret after it.
void ReplaceRange(Node node, std::u16string_view text, std::size_t start, std::size_t end);
bool Checked(Node node);
void SetChecked(Node node, bool checked);

// Focus.
void Focus(Node node);
// Takes the focus from an element, to nothing: a phone puts its keyboard away.
void Blur(Node node);
Node ActiveElement();

// Modal dialogs (<dialog>).
// Shown over `owner`, the window it belongs to, as a desktop dialog sits over its owner.
void ShowModal(Node node, Node owner);
// Placed over its owner again, after its size changed.
void PlaceOverOwner(Node node);
void CloseDialog(Node node);

// Whether the element's content fits its box, across and down.
bool ContentFits(Node node);
// The size in CSS pixels the element's text is drawn in.
double FontPixels(Node node);
// The element's width as drawn, in CSS pixels.
double WidthPixels(Node node);
// Whether the element is laid out at its designed place (the wide layout) rather than in the
// flow (the narrow one): the style sheet decides, this asks.
bool IsPlaced(Node node);

// The decimal separator of the browser's language.
std::u16string DecimalSeparator();

// Runs `work` once the event being dispatched is through (at once outside of one): for a window
// that goes away on its own event, which must not be destroyed while it is still handling it.
void Later(std::function<void()> work);

// A DOM event as the bridge hands it over: dispatched to its listener, true to cancel its default.
bool Dispatch(const Event& event);
// The texts of the event being dispatched, written by the bridge before it calls in.
std::u16string& EventText(int slot);

} // namespace velmuran::web
