#include "web/windows/form1_window.hpp"

#include "core/estimate/field_rules.hpp"
#include "core/ui/form1_design.hpp"

namespace velmuran::web {

using form1::Control;

namespace {

constexpr unsigned ControlEvents = Bit(EventType::Focus) | Bit(EventType::Blur) | Bit(EventType::KeyDown);
constexpr unsigned FieldEvents = ControlEvents | Bit(EventType::BeforeInput) | Bit(EventType::Input)
    | Bit(EventType::MouseDown);

} // namespace

Form1Window::Form1Window(Node parent, std::function<void()> ended)
    : parent_(parent)
    , ended_(std::move(ended))
{
    const WindowDesign& window = form1::Window;
    // The first window was drawn into the page when the site was built, and is taken over; once
    // ended, it is made anew.
    const bool adopting = BeginAdopting();
    rendered_ = RenderWindow(window);
    menuBar_ = std::make_unique<MenuBar>(window, rendered_.menuBar,
                                         [this](MenuIndex entry) { logic_.Click(IdAt<form1::Menu>(entry)); });
    Append(parent, rendered_.root);
    if (adopting)
        EndAdopting();
    shown_.resize(window.controls.size());
    for (const Control field : form1::Fields)
        shown_[static_cast<std::size_t>(IndexOf(field))] = Text(field);

    logic_.Load();
    for (const ControlDesign* row : FocusOrder(window)) {
        unsigned events = isField(row->id) ? FieldEvents : ControlEvents;
        if (row->kind == ControlKind::Option || row->kind == ControlKind::Check)
            events |= Bit(EventType::Change);
        Listen(rendered_.At(row->id), events, *this);
    }
    Listen(rendered_.client, Bit(EventType::MouseDown), *this);
    Listen(DocumentNode, Bit(EventType::KeyDown) | Bit(EventType::MouseUp), *this);
    Listen(BrowserNode, Bit(EventType::Resize), *this);

    // Taking the focus chooses the start option, and that is a click on it, as on the desktop.
    if (const ControlIndex chosen = SetStartFocus(window, rendered_); chosen != NoControl)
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
    Remove(rendered_.root);
}

bool Form1Window::isField(ControlIndex control) const
{
    return control != NoControl && Row(form1::Window, control).field.has_value();
}

// Only another control of this window counts as a move within it; a menu, a dialog, the page
// around it or nothing leaves the user where they were.
FocusPeer Form1Window::peerOf(Node related) const
{
    const ControlIndex index = rendered_.IndexOf(related);
    return index != NoControl && TakesFocus(Row(form1::Window, index).kind) ? FocusPeer::ThisWindow
                                                                            : FocusPeer::Elsewhere;
}

std::u16string Form1Window::Text(Control field) const
{
    return Value(rendered_.At(IndexOf(field)));
}

void Form1Window::SetText(Control field, std::u16string_view text)
{
    SetValue(rendered_.At(IndexOf(field)), text);
    shown_[static_cast<std::size_t>(IndexOf(field))] = text;
}

void Form1Window::SelectAll(Control field)
{
    Select(rendered_.At(IndexOf(field)), 0, Text(field).size());
}

CheckState Form1Window::CheckStateOf(Control check) const
{
    return Checked(rendered_.At(IndexOf(check))) ? CheckState::Checked : CheckState::Unchecked;
}

std::u16string Form1Window::DecimalSeparator() const
{
    return web::DecimalSeparator();
}

void Form1Window::ShowMessage(std::u16string_view prompt)
{
    message_ = std::make_unique<MessageBox>(parent_, prompt, [this] { Later([this] { message_.reset(); }); });
}

void Form1Window::ShowInfo()
{
    // Made for each showing and gone when closed, so nothing of it outlives one look.
    about_ = std::make_unique<FrmAboutDialog>(parent_, [this] { Later([this] { about_.reset(); }); });
}

void Form1Window::EndProgram()
{
    ended_();
}

bool Form1Window::Handle(const Event& event)
{
    if (event.node == DocumentNode || event.node == BrowserNode)
        return handleDocument(event);
    if (event.node == rendered_.client) {
        // A press on the window's ground, a frame or a caption that names nothing takes the
        // focus nowhere, as on the desktop: what the field holds stays as it is.
        const ControlIndex index = rendered_.IndexOf(event.target);
        const auto inChoice = [&](Node node) {
            for (const ControlDesign& row : form1::Window.controls) {
                if ((row.kind == ControlKind::Check || row.kind == ControlKind::Option)
                    && (rendered_.boxes[static_cast<std::size_t>(row.id)] == node
                        || rendered_.captions[static_cast<std::size_t>(row.id)] == node))
                    return true;
            }
            return false;
        };
        const bool takesPress = (index != NoControl
                                 && (TakesFocus(Row(form1::Window, index).kind)
                                     || Row(form1::Window, index).buddy != NoControl))
            || inChoice(event.target);
        return !takesPress;
    }
    return handleControl(rendered_.IndexOf(event.node), event);
}

bool Form1Window::handleDocument(const Event& event)
{
    switch (event.type) {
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
        FitFonts(form1::Window, rendered_);
        return false;
    case EventType::KeyDown:
        if (modalOpen() || event.ctrl || event.meta)
            return false;
        if (event.alt) {
            const char16_t letter = event.code.size() == 4 && event.code.starts_with(u"Key") ? event.code[3]
                : event.key.size() == 1                                                      ? event.key[0]
                                                                                             : u'\0';
            return letter != u'\0' && menuBar_->AccessKeyPressed(letter);
        }
        if (event.key == u"F10" && !event.shift) {
            menuBar_->EnterByKeyboard();
            return true;
        }
        if (event.key == u"Escape")
            return menuBar_->Close();
        return false;
    default:
        return false;
    }
}

bool Form1Window::handleControl(ControlIndex index, const Event& event)
{
    if (index == NoControl)
        return false;
    const auto control = IdAt<Control>(index);
    const Node node = rendered_.At(index);
    switch (event.type) {
    case EventType::Change:
        // An option reports being chosen; a check box being clicked.
        if (Row(form1::Window, index).kind != ControlKind::Option || Checked(node))
            logic_.Click(control);
        return false;
    case EventType::Focus:
        if (pressing_ && isField(index))
            pending_ = PendingFocus{control, peerOf(event.related)};
        else
            logic_.GotFocus(control, peerOf(event.related));
        return false;
    case EventType::Blur:
        if (pending_ && pending_->control == control)
            pending_.reset();
        logic_.LostFocus(control, peerOf(event.related));
        return false;
    case EventType::MouseDown:
        pressing_ = true;
        return false;
    case EventType::KeyDown:
        if (event.key == u"Tab" && !event.alt && !event.ctrl && !event.meta) {
            const ControlIndex next = NextInTabOrder(form1::Window, rendered_, index, !event.shift);
            if (next == NoControl)
                return false; // out of the window, to what follows or precedes it in the page
            Focus(rendered_.At(next));
            return true;
        }
        if (event.key == u"Enter" && isField(index)) {
            // A touch keypad's Enter ("next") moves on as Tab does, in the window's order rather
            // than the page's; past the last control it stays. It inserts nothing either way.
            if (event.touch) {
                if (const ControlIndex next = NextInTabOrder(form1::Window, rendered_, index, true); next != NoControl)
                    Focus(rendered_.At(next));
                return true;
            }
            return !logic_.KeyPress(control, u'\r');
        }
        return false;
    case EventType::BeforeInput:
        return beforeInput(control, event);
    case EventType::Input:
        checkInput(control);
        return false;
    default:
        return false;
    }
}

// What arrives in a field goes through the core before it lands: each typed character through
// KeyPress, then what passed, pasted or dropped text through Insertion, which may cut it or
// refuse it whole; the field gets exactly what comes back. Deleting passes as Backspace.
bool Form1Window::beforeInput(Control field, const Event& event)
{
    const std::u16string& type = event.code;
    if (type == u"insertText") {
        // A touch keypad's decimal key may offer only the region's separator (docs/web.md).
        const std::u16string typedText = event.touch ? FromTouchKeypad(event.key, DecimalSeparator()) : event.key;
        std::u16string passed;
        for (const char16_t typed : typedText) {
            if (const auto character = logic_.KeyPress(field, typed))
                passed += *character;
        }
        insert(field, passed);
        return true;
    }
    if (type == u"insertFromPaste" || type == u"insertFromDrop" || type == u"insertReplacementText") {
        insert(field, event.key);
        return true;
    }
    if (type == u"deleteContentBackward")
        return !logic_.KeyPress(field, u'\b');
    return false; // checked once it has happened (checkInput)
}

void Form1Window::insert(Control field, std::u16string_view text)
{
    const Node node = rendered_.At(IndexOf(field));
    const Selection selection = SelectionOf(node);
    const std::size_t kept = Text(field).size() - (selection.end - selection.start);
    // Nothing that fits is as good as refused: the selection stays.
    if (const auto accepted = logic_.Insertion(field, text, kept); accepted && !accepted->empty())
        ReplaceRange(node, *accepted, selection.start, selection.end);
    shown_[static_cast<std::size_t>(IndexOf(field))] = Text(field);
}

// A change the page could not stop beforehand (a phone keyboard composing a word): what it
// inserted is found by comparing with the text before, and goes through Insertion after all.
void Form1Window::checkInput(Control field)
{
    const Node node = rendered_.At(IndexOf(field));
    std::u16string& before = shown_[static_cast<std::size_t>(IndexOf(field))];
    const std::u16string now = Text(field);
    const auto [head, tail] = ChangeBetween(before, now, SelectionOf(node).end);
    const auto accepted = logic_.Insertion(field, std::u16string_view(now).substr(head, now.size() - tail - head), head + tail);
    const std::u16string corrected = accepted ? now.substr(0, head) + *accepted + now.substr(now.size() - tail) : before;
    if (corrected != now) {
        SetValue(node, corrected);
        const std::size_t caret = accepted ? head + accepted->size() : head;
        Select(node, caret, caret);
    }
    before = corrected;
}

} // namespace velmuran::web
