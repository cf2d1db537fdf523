#include "web/windows/form1_window.hpp"

#include "core/estimate/field_edit.hpp"
#include "core/ui/column_layout.hpp"
#include "core/ui/form1_design.hpp"

#include <algorithm>

namespace velmuran::web {

using form1::Control;

namespace {

constexpr unsigned ControlEvents = Bit(EventType::Focus) | Bit(EventType::Blur) | Bit(EventType::KeyDown);
constexpr unsigned FieldEvents = ControlEvents | Bit(EventType::BeforeInput) | Bit(EventType::Input);

} // namespace

Form1Window::Form1Window(Node parent, std::string_view drawnStamp, std::function<void()> ended)
    : parent_(parent), ended_(std::move(ended))
{
    const WindowDesign& window = form1::Window;
    // The first window was drawn into the page when the site was built, and is taken over; once
    // ended, it is made anew.
    if (auto drawn = AdoptWindow(window, drawnStamp)) {
        controls_ = std::move(*drawn);
    } else {
        controls_ = RenderWindow(window);
        Append(parent, controls_.root);
    }
    menuBar_ = std::make_unique<MenuBar>(window, controls_.menuBar, controls_.menus,
                                         [this](MenuIndex entry) { logic_.Click(IdAt<form1::Menu>(entry)); });
    shown_.resize(window.controls.size());
    for (const Control field : form1::Fields)
        shown_[static_cast<std::size_t>(IndexOf(field))] = Text(field);

    logic_.Load();
    for (const ControlDesign* row : FocusOrder(window)) {
        unsigned events = isField(row->id) ? FieldEvents : ControlEvents;
        if (row->kind == ControlKind::Option || row->kind == ControlKind::Check)
            events |= Bit(EventType::Change);
        Listen(controls_.At(row->id), events, *this);
    }
    Listen(controls_.client, Bit(EventType::MouseDown), *this);
    Listen(DocumentNode, Bit(EventType::KeyDown) | Bit(EventType::MouseDown) | Bit(EventType::MouseUp), *this);
    Listen(BrowserNode, Bit(EventType::Resize), *this);

    // Taking the focus chooses the start option, and that is a click on it, as on the desktop.
    if (const ControlIndex chosen = SetStartFocus(window, controls_); chosen != NoControl)
        logic_.Click(IdAt<Control>(chosen));
    // Whether every caption is whole in the faces this browser has is measured once the window
    // is drawn at the design's size, which fits in Liberation Sans and Arial: the window can be
    // used before.
    ResizeAfterFirstFrame();
}

Form1Window::~Form1Window()
{
    about_.reset();
    message_.reset();
    menuBar_.reset();
    Unlisten(DocumentNode, *this);
    Unlisten(BrowserNode, *this);
    Remove(controls_.root);
}

bool Form1Window::isField(ControlIndex control) const
{
    return control != NoControl && Row(form1::Window, control).field.has_value();
}

// The field after `field` on the screen, or NoControl after the last. The fields read the same in
// one column of frames and in two (a unit test checks), so the layout in force need not be asked.
ControlIndex Form1Window::nextOnScreen(ControlIndex field) const
{
    const std::vector<ControlIndex> fields = FieldsOnScreen(form1::Window, FrameColumns);
    const auto found = std::find(fields.begin(), fields.end(), field);
    return found == fields.end() || found + 1 == fields.end() ? NoControl : *(found + 1);
}

// Only another control of this window counts as a move within it; a menu, a dialog, the page
// around it or nothing leaves the user where they were.
ControlIndex Form1Window::controlOf(Node related) const
{
    const ControlIndex index = controls_.IndexOf(related);
    return index != NoControl && TakesFocus(Row(form1::Window, index).kind) ? index : NoControl;
}

// The control a pointer press on `target` is for: the control itself, a check box or option by
// its box or caption, a field by its label; NoControl for the window's ground, a frame or a label
// that names nothing.
ControlIndex Form1Window::pressedControl(Node target) const
{
    if (target == NoNode)
        return NoControl;
    for (const ControlDesign& row : form1::Window.controls) {
        const auto at = static_cast<std::size_t>(row.id);
        if (target != controls_.elements[at] && target != controls_.boxes[at] && target != controls_.captions[at])
            continue;
        if (TakesFocus(row.kind))
            return row.id;
        return row.buddy;
    }
    return NoControl;
}

// Hands a change of the control the user is in to the logic. A field entered by a pointer press
// is entered once the press is through, so that the press placing the caret does not undo what
// entering does.
void Form1Window::follow(const FocusMove& move)
{
    if (move.left != NoControl) {
        const auto left = IdAt<Control>(move.left);
        if (pending_ && pending_->control == left)
            pending_.reset();
        logic_.LostFocus(left, move.leftFor);
    }
    if (move.entered != NoControl) {
        const auto entered = IdAt<Control>(move.entered);
        if (pressing_ && isField(move.entered))
            pending_ = PendingFocus{entered, move.enteredFrom};
        else
            logic_.GotFocus(entered, move.enteredFrom);
    }
}

std::u16string Form1Window::Text(Control field) const { return Value(controls_.At(IndexOf(field))); }

void Form1Window::SetText(Control field, std::u16string_view text)
{
    SetValue(controls_.At(IndexOf(field)), text);
    shown_[static_cast<std::size_t>(IndexOf(field))] = text;
}

void Form1Window::SelectAll(Control field) { Select(controls_.At(IndexOf(field)), 0, Text(field).size()); }

CheckState Form1Window::CheckStateOf(Control check) const
{
    return Checked(controls_.At(IndexOf(check))) ? CheckState::Checked : CheckState::Unchecked;
}

std::u16string Form1Window::DecimalSeparator() const { return web::DecimalSeparator(); }

void Form1Window::ShowMessage(std::u16string_view prompt)
{
    message_ =
        std::make_unique<MessageBox>(parent_, controls_.root, prompt, [this] { Later([this] { message_.reset(); }); });
}

void Form1Window::ShowInfo()
{
    // Made for each showing and gone when closed, so nothing of it outlives one look.
    about_ = std::make_unique<FrmAboutDialog>(parent_, controls_.root, [this] { Later([this] { about_.reset(); }); });
}

void Form1Window::EndProgram() { ended_(); }

bool Form1Window::Handle(const Event& event)
{
    if (event.node == DocumentNode || event.node == BrowserNode)
        return handleDocument(event);
    if (event.node == controls_.client) {
        // A press on the window's ground, a frame or a caption that names nothing takes the
        // focus nowhere, as on the desktop: what the field holds stays as it is.
        const ControlIndex pressed = pressedControl(event.target);
        if (pressed == NoControl)
            return true;
        // A press on a control moves the user there, whether or not the engine focuses it (some
        // do not focus a check box) or reports it (none does while the page lacks the focus).
        pressing_ = true;
        follow(focus_.Enter(pressed));
        return false;
    }
    return handleControl(controls_.IndexOf(event.node), event);
}

bool Form1Window::handleDocument(const Event& event)
{
    switch (event.type) {
    case EventType::MouseDown:
        showKeyboardCues(false);
        return false;
    case EventType::MouseUp:
        // The press that brought the focus is through: now the field is entered, so that what
        // entering does is not undone by the press placing the caret.
        pressing_ = false;
        if (pending_) {
            const PendingFocus pending = *pending_;
            pending_.reset();
            logic_.GotFocus(pending.control, pending.peer);
        }
        return false;
    case EventType::Resize:
        FitFonts(form1::Window, controls_);
        return false;
    case EventType::KeyDown:
        showKeyboardCues(true);
        if (modalOpen() || event.ctrl || event.meta)
            return false;
        if (event.alt)
            return event.letter != u'\0' && menuBar_->AccessKeyPressed(event.letter);
        if (event.key == u"F10" && !event.shift) {
            menuBar_->BarKeyPressed();
            return true;
        }
        if (event.key == u"Escape")
            return menuBar_->Close();
        return false;
    default:
        return false;
    }
}

void Form1Window::showKeyboardCues(bool shown)
{
    // The rings of check boxes and options follow the way the user last went, keys or pointer,
    // as the desktop's focus cues do. WebKit does not count an arrow key moving through an
    // option group as keyboard focus, so its own rule would leave the chosen option without one.
    SetClass(controls_.root, "keyboard", shown);
}

bool Form1Window::handleControl(ControlIndex index, const Event& event)
{
    if (index == NoControl)
        return false;
    const auto control = IdAt<Control>(index);
    const Node node = controls_.At(index);
    switch (event.type) {
    case EventType::Change:
        // An option reports being chosen; a check box being clicked.
        if (Row(form1::Window, index).kind != ControlKind::Option || Checked(node))
            logic_.Click(control);
        return false;
    case EventType::Focus:
        follow(focus_.Enter(index));
        return false;
    case EventType::Blur:
        follow(focus_.Lost(index, controlOf(event.related)));
        return false;
    case EventType::KeyDown:
        // A key reaching a control the user was not followed into: it has the focus all the same.
        follow(focus_.Enter(index));
        if (event.key == u"Tab" && !event.alt && !event.ctrl && !event.meta) {
            const ControlIndex next = NextInTabOrder(form1::Window, controls_, index, !event.shift);
            if (next == NoControl)
                return false; // out of the window, to what follows or precedes it in the page
            Focus(controls_.At(next));
            follow(focus_.Enter(next));
            return true;
        }
        // The numeric keypad's decimal key is the decimal point whatever the layout sends for it;
        // with Num Lock off it is Delete, which is no character.
        if (event.code == u"NumpadDecimal" && event.key.size() == 1 && isField(index) && !event.alt && !event.ctrl
            && !event.meta) {
            edit(control, TypedText{std::u16string_view(&KeypadDecimalKey, 1)});
            return true;
        }
        if (event.key == u"Enter" && isField(index)) {
            // A touch keypad's Enter ("next") moves to the next field down the screen, which is
            // not the tab order; after the last ("done") it puts the keypad away. It inserts
            // nothing either way.
            if (event.touch) {
                if (const ControlIndex next = nextOnScreen(index); next != NoControl) {
                    Focus(controls_.At(next));
                    follow(focus_.Enter(next));
                } else {
                    Blur(node);
                }
                return true;
            }
            return !logic_.KeyPress(control, u'\r');
        }
        return false;
    case EventType::BeforeInput:
        follow(focus_.Enter(index));
        return beforeInput(control, event);
    case EventType::Input:
        checkInput(control);
        return false;
    default:
        return false;
    }
}

// What arrives in a field goes through the core before it lands: the core makes one replacement
// of it, or refuses it, and the field gets exactly that. Typed characters each pass the typing
// rule; pasted or dropped text is checked whole. Deleting passes as Backspace.
bool Form1Window::beforeInput(Control field, const Event& event)
{
    const std::u16string& type = event.code;
    if (type == u"insertText") {
        // A touch keypad's decimal key may offer only the region's separator (docs/web.md).
        const std::u16string typed = event.touch ? FromTouchKeypad(event.key, DecimalSeparator()) : event.key;
        edit(field, TypedText{typed});
        return true;
    }
    if (type == u"insertFromPaste" || type == u"insertFromDrop" || type == u"insertReplacementText") {
        edit(field, InsertedText{event.key});
        return true;
    }
    if (type == u"deleteContentBackward")
        return !logic_.KeyPress(field, u'\b');
    return false; // checked once it has happened (checkInput)
}

void Form1Window::edit(Control field, const FieldInput& input)
{
    const Node node = controls_.At(IndexOf(field));
    const Selection selection = SelectionOf(node);
    if (const auto made = logic_.Edit(field, Text(field), {selection.start, selection.end}, input))
        ReplaceRange(node, made->text, made->start, made->end);
    shown_[static_cast<std::size_t>(IndexOf(field))] = Text(field);
}

// A change the page could not stop beforehand (a phone keyboard composing a word) is put before
// the core after all, against the text before it; a refused one is taken back.
void Form1Window::checkInput(Control field)
{
    const Node node = controls_.At(IndexOf(field));
    std::u16string& before = shown_[static_cast<std::size_t>(IndexOf(field))];
    const std::u16string now = Text(field);
    const std::size_t cursor = SelectionOf(node).end;
    const auto made = logic_.Edit(field, before, {}, ChangedText{now, cursor});
    const std::u16string corrected = made ? Applied(before, *made) : before;
    if (corrected != now) {
        SetValue(node, corrected);
        const std::size_t caret = made ? made->caret : std::min(cursor, corrected.size());
        Select(node, caret, caret);
    }
    before = corrected;
}

} // namespace velmuran::web
