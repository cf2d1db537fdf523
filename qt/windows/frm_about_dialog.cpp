#include "qt/windows/frm_about_dialog.hpp"

#include "core/ui/frm_about_design.hpp"
#include "qt/windows/renderer.hpp"
#include "qt/sysinfo/sys_info_launcher.hpp"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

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
    requireNamedControls();

    logic_.Load();
    wire();
    FocusFirstControl(window, controls_);
}

// The logic speaks of these controls by name; each must be drawn, and of the kind it is used as.
void FrmAboutDialog::requireNamedControls() const
{
    for (const auto name : {frm_about::cmdOK, frm_about::cmdSysInfo})
        controls_.Require<QPushButton>(name);
    for (const auto name : {frm_about::lblTitle, frm_about::lblVersion, frm_about::picIcon})
        controls_.Require<QLabel>(name);
}

// Every button press of the dialog reaches the logic from here.
void FrmAboutDialog::wire()
{
    ForwardClicks(frm_about::Window, controls_, this, [this](std::string_view control) { logic_.Click(control); });
}

void FrmAboutDialog::reject()
{
    const auto& rows = frm_about::Window.controls;
    const auto cancel = std::find_if(rows.begin(), rows.end(), [](const ControlDesign& row) { return row.isCancel; });
    if (cancel != rows.end())
        controls_.Get<QPushButton>(cancel->name)->click();
    else
        QDialog::reject();
}

void FrmAboutDialog::SetCaption(std::u16string_view caption)
{
    setWindowTitle(QtText(caption));
}

void FrmAboutDialog::SetText(std::string_view control, std::u16string_view text)
{
    velmuran::qt::SetCaption(controls_.Get(control), QtText(text));
}

void FrmAboutDialog::Close()
{
    accept();
}

void FrmAboutDialog::StartSystemInformation()
{
    // Looked up afresh on every press: a program installed meanwhile is found.
    LaunchSystemInformation([this](const QString& prompt) { services_.showMessage(this, prompt); });
}

} // namespace velmuran::qt
