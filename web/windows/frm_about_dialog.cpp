#include "web/windows/frm_about_dialog.hpp"

#include "core/ui/access_keys.hpp"
#include "core/ui/design_rules.hpp"
#include "core/ui/frm_about_design.hpp"

#include <string>
#include <vector>

namespace velmuran::web {

FrmAboutDialog::FrmAboutDialog(Node parent, Node owner, std::function<void()> closed)
    : ModalDialog(std::move(closed)), parent_(parent), controls_(RenderWindow(frm_about::Window))
{
    const WindowDesign& window = frm_about::Window;
    logic_.Load();
    std::vector<Node> buttons;
    for (const ControlDesign& row : window.controls) {
        if (row.kind == ControlKind::Button)
            buttons.push_back(controls_.At(row.id));
    }
    Open(parent, owner, controls_.root, buttons);
    FitFonts(window, controls_);
    // The dialog's texts describe the control that takes the focus: a screen reader reads a
    // focused control with its description, and nothing else of a dialog that came up modally.
    std::string texts;
    for (const ControlDesign& row : window.controls) {
        if (row.kind == ControlKind::Label || row.kind == ControlKind::Paragraph)
            texts += (texts.empty() ? "" : " ") + ElementId(window, row);
    }
    if (const ControlIndex start = FocusOnShow(window).control; start != NoControl)
        SetAttribute(controls_.At(start), "aria-describedby", texts);
    PlaceOver();
    SetStartFocus(window, controls_);
}

FrmAboutDialog::~FrmAboutDialog() { message_.reset(); }

void FrmAboutDialog::SetCaption(std::u16string_view caption) { SetTitle(controls_, caption); }

void FrmAboutDialog::SetText(frm_about::Control control, std::u16string_view text)
{
    velmuran::web::SetCaption(frm_about::Window, controls_, IndexOf(control), text);
}

void FrmAboutDialog::Close() { Dismiss(); }

bool FrmAboutDialog::LaunchProgram(const std::u16string& /*path*/)
{
    return false; // a page starts no program; the locator never offers one
}

void FrmAboutDialog::ShowMessage(const std::u16string& prompt)
{
    message_ =
        std::make_unique<MessageBox>(parent_, controls_.root, prompt, [this] { Later([this] { message_.reset(); }); });
}

void FrmAboutDialog::press(ControlIndex button)
{
    if (button != NoControl)
        logic_.Click(IdAt<frm_about::Control>(button));
}

void FrmAboutDialog::Pressed(Node button) { press(controls_.IndexOf(button)); }

void FrmAboutDialog::Cancelled() { press(CancelButton(frm_about::Window)); }

bool FrmAboutDialog::KeyPressed(const Event& event)
{
    // A button's access key, with Alt or alone: the dialog has no field to type into.
    if (event.ctrl || event.meta || event.letter == u'\0')
        return false;
    const ControlIndex button = AccessKeyTargetOf(frm_about::Window, event.letter, event.alt).control;
    if (button == NoControl)
        return false;
    // The button takes the focus as it is pressed, as a desktop button does.
    Focus(controls_.At(button));
    press(button);
    return true;
}

} // namespace velmuran::web
