#include "web/windows/frm_about_dialog.hpp"

#include "core/ui/access_keys.hpp"
#include "core/ui/design_rules.hpp"
#include "core/ui/frm_about_design.hpp"

namespace velmuran::web {

FrmAboutDialog::FrmAboutDialog(Node parent, std::function<void()> closed)
    : parent_(parent)
    , returnTo_(ActiveElement())
    , closed_(std::move(closed))
    , controls_(RenderWindow(frm_about::Window))
{
    const WindowDesign& window = frm_about::Window;
    Append(parent, controls_.root);
    logic_.Load();
    for (const ControlDesign& row : window.controls) {
        if (row.kind == ControlKind::Button)
            Listen(controls_.At(row.id), Bit(EventType::Click), *this);
    }
    Listen(controls_.root, Bit(EventType::Cancel) | Bit(EventType::KeyDown), *this);
    ShowModal(controls_.root);
    FitFonts(window, controls_);
    SetStartFocus(window, controls_);
}

FrmAboutDialog::~FrmAboutDialog()
{
    message_.reset();
    if (controls_.root != NoNode)
        Remove(controls_.root);
}

void FrmAboutDialog::SetCaption(std::u16string_view caption)
{
    SetTitle(controls_, caption);
}

void FrmAboutDialog::SetText(frm_about::Control control, std::u16string_view text)
{
    velmuran::web::SetCaption(frm_about::Window, controls_, IndexOf(control), text);
}

void FrmAboutDialog::Close()
{
    if (controls_.root == NoNode)
        return;
    CloseDialog(controls_.root);
    Remove(controls_.root);
    controls_.root = NoNode;
    Focus(returnTo_);
    if (closed_)
        closed_();
}

bool FrmAboutDialog::LaunchProgram(const std::u16string& /*path*/)
{
    return false; // a page starts no program; the locator never offers one
}

void FrmAboutDialog::ShowMessage(const std::u16string& prompt)
{
    message_ = std::make_unique<MessageBox>(parent_, prompt, [this] { Later([this] { message_.reset(); }); });
}

void FrmAboutDialog::press(ControlIndex button)
{
    if (button != NoControl)
        logic_.Click(IdAt<frm_about::Control>(button));
}

bool FrmAboutDialog::Handle(const Event& event)
{
    if (controls_.root == NoNode)
        return false;
    const WindowDesign& window = frm_about::Window;
    switch (event.type) {
    case EventType::Click:
        press(controls_.IndexOf(event.node));
        return true;
    case EventType::Cancel:
        // Esc presses the cancel button, as on the desktop, rather than just closing.
        press(CancelButton(window));
        return true;
    case EventType::KeyDown: {
        // A button's access key, with Alt or alone: the dialog has no field to type into.
        if (event.ctrl || event.meta || event.key.size() != 1)
            return false;
        const char16_t typed = event.code.size() == 4 && event.code.starts_with(u"Key") ? event.code[3] : event.key[0];
        const ControlIndex button = AccessKeyTargetOf(window, typed, event.alt).control;
        if (button == NoControl)
            return false;
        // The button takes the focus as it is pressed, as a desktop button does.
        Focus(controls_.At(button));
        press(button);
        return true;
    }
    default:
        return false;
    }
}

} // namespace velmuran::web
