/*
 * Builds a modal dialog from a window description and connects it to the logic object that decides
 * what happens. Button presses, whether by mouse, by a bare letter or through reject(), arrive at
 * logic_.Click, and the logic answers through the view methods at the end. SetText relies on both
 * controls_ and captions_, so the constructor fills them before the logic loads.
 */
#include "qt/windows/frm_about_dialog.hpp"

#include "core/ui/access_keys.hpp"
#include "core/ui/design_rules.hpp"
#include "core/ui/frm_about_design.hpp"
#include "qt/windows/renderer.hpp"
#include "qt/windows/text.hpp"

#include <QAbstractButton>
#include <QKeyEvent>

#include <algorithm>
#include <iterator>

namespace velmuran::qt {

FrmAboutDialog::FrmAboutDialog(HostServices services, QWidget* parent) : QDialog(parent), services_(std::move(services))
{
    const WindowDesign& window = frm_about::Window;
    RenderFrame(window, this);
    setModal(true);

    controls_ = RenderControls(window, this);
    // Kept in table order, so a control's index also finds its caption here.
    std::transform(window.controls.begin(), window.controls.end(), std::back_inserter(captions_),
                   [](const ControlDesign& row) { return std::u16string(row.caption); });
    setFixedSize(ClientSize(window));

    logic_.Load();
    ApplyFonts(window, controls_);
    ForwardClicks(window, controls_, this,
                  [this](ControlIndex control) { logic_.Click(IdAt<frm_about::Control>(control)); });
    SetStartFocus(window, controls_);
}

void FrmAboutDialog::reject()
{
    // The click runs through ForwardClicks to the logic, so the dialog stays open until the logic
    // calls Close().
    if (const ControlIndex cancel = CancelButton(frm_about::Window); cancel != NoControl)
        static_cast<QAbstractButton*>(controls_.At(cancel))->click();
    else
        QDialog::reject();
}

// Alt and a letter is Qt's own mnemonic; whether the letter alone presses a button is the core's
// decision, as in every front end.
void FrmAboutDialog::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    // Shift is masked out, so "a" and "A" both count; with Ctrl or Alt held the key goes on to
    // QDialog.
    const bool bare = (event->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier;
    if (bare && text.size() == 1) {
        const ControlIndex button = AccessKeyTargetOf(frm_about::Window, text.front().unicode(), false).control;
        if (button != NoControl) {
            auto* pressed = static_cast<QAbstractButton*>(controls_.At(button));
            pressed->setFocus(Qt::ShortcutFocusReason);
            pressed->animateClick();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void FrmAboutDialog::SetCaption(std::u16string_view caption) { setWindowTitle(QtText(caption)); }

void FrmAboutDialog::SetText(frm_about::Control control, std::u16string_view text)
{
    velmuran::qt::SetCaption(frm_about::Window, controls_, IndexOf(control), text);
    // Stored before the description is rebuilt, which reads every caption anew.
    captions_[static_cast<std::size_t>(IndexOf(control))] = text;
    setAccessibleDescription(QtText(DialogDescription(
        frm_about::Window, [this](ControlIndex row) { return captions_[static_cast<std::size_t>(row)]; })));
}

// Uses accept() because reject() would press the cancel button again.
void FrmAboutDialog::Close() { accept(); }

bool FrmAboutDialog::LaunchProgram(const std::u16string& path) { return velmuran::qt::LaunchProgram(QtText(path)); }

void FrmAboutDialog::ShowMessage(const std::u16string& prompt) { services_.showMessage(this, QtText(prompt)); }

} // namespace velmuran::qt
