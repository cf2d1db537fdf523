#pragma once

#include "core/sysinfo/sys_info.hpp"
#include "core/ui/frm_about.hpp"
#include "web/widgets/message_box.hpp"
#include "web/widgets/modal_dialog.hpp"
#include "web/windows/renderer.hpp"

#include <functional>
#include <memory>

namespace velmuran::web {

// The info dialog drawn in the page: it shows the core's description of frmAbout modally and
// hands every button press to the core's FrmAbout. A page can start no program, so the locator
// finds none and "System-Info..." shows the core's one message.
class FrmAboutDialog : public FrmAboutView, public ModalDialog {
public:
    // Shows the dialog at once over `owner` (the main window); `closed` runs once it is gone and
    // the focus is back.
    FrmAboutDialog(Node parent, Node owner, std::function<void()> closed);
    ~FrmAboutDialog() override;
    FrmAboutDialog(const FrmAboutDialog&) = delete;
    FrmAboutDialog& operator=(const FrmAboutDialog&) = delete;

    // FrmAboutView
    void SetCaption(std::u16string_view caption) override;
    void SetText(frm_about::Control control, std::u16string_view text) override;
    void Close() override;
    bool LaunchProgram(const std::u16string& path) override;
    void ShowMessage(const std::u16string& prompt) override;

private:
    // ModalDialog
    void Pressed(Node button) override;
    void Cancelled() override;
    bool KeyPressed(const Event& event) override;

    void press(ControlIndex button);

    Node parent_;
    WindowControls controls_;
    NoSysInfoLocator locator_;
    FrmAbout logic_{*this, locator_};
    std::unique_ptr<MessageBox> message_;
};

} // namespace velmuran::web
