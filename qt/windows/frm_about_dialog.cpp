#include "qt/windows/frm_about_dialog.hpp"

#include "core/ui/design_rules.hpp"
#include "core/ui/frm_about_design.hpp"
#include "qt/windows/renderer.hpp"
#include "qt/windows/text.hpp"

#include <QAbstractButton>

namespace velmuran::qt {

FrmAboutDialog::FrmAboutDialog(HostServices services, QWidget* parent)
    : QDialog(parent)
    , services_(std::move(services))
{
    const WindowDesign& window = frm_about::Window;
    RenderFrame(window, this);
    setModal(true);

    controls_ = RenderControls(window, this);
    setFixedSize(ClientSize(window));

    logic_.Load();
    ForwardClicks(window, controls_, this,
                  [this](ControlIndex control) { logic_.Click(IdAt<frm_about::Control>(control)); });
    SetStartFocus(window, controls_);
}

void FrmAboutDialog::reject()
{
    if (const ControlIndex cancel = CancelButton(frm_about::Window); cancel != NoControl)
        static_cast<QAbstractButton*>(controls_.At(cancel))->click();
    else
        QDialog::reject();
}

void FrmAboutDialog::SetCaption(std::u16string_view caption)
{
    setWindowTitle(QtText(caption));
}

void FrmAboutDialog::SetText(frm_about::Control control, std::u16string_view text)
{
    velmuran::qt::SetCaption(frm_about::Window, controls_, IndexOf(control), text);
}

void FrmAboutDialog::Close()
{
    accept();
}

bool FrmAboutDialog::LaunchProgram(const std::u16string& path)
{
    return velmuran::qt::LaunchProgram(QtText(path));
}

void FrmAboutDialog::ShowMessage(const std::u16string& prompt)
{
    services_.showMessage(this, QtText(prompt));
}

} // namespace velmuran::qt
