#pragma once

#include "core/ui/frm_about.hpp"
#include "qt/sysinfo/path_locator.hpp"
#include "qt/windows/services.hpp"
#include "qt/windows/window_controls.hpp"

#include <QDialog>

#include <string>
#include <vector>

namespace velmuran::qt {

// The info dialog drawn with Qt: it shows the core's description of frmAbout and hands every
// button press to the core's FrmAbout. Shown modally and discarded when closed.
class FrmAboutDialog : public QDialog, public FrmAboutView {
    Q_OBJECT

public:
    explicit FrmAboutDialog(HostServices services = {}, QWidget* parent = nullptr);

    // FrmAboutView
    void SetCaption(std::u16string_view caption) override;
    void SetText(frm_about::Control control, std::u16string_view text) override;
    void Close() override;
    [[nodiscard]] bool LaunchProgram(const std::u16string& path) override;
    void ShowMessage(const std::u16string& prompt) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

public slots:
    // Esc and the close box press the cancel button, as in any dialog that has one.
    void reject() override;

private:
    HostServices services_;
    WindowControls controls_;
    // Each control's caption as the logic last wrote it, for what the dialog tells a screen reader.
    std::vector<std::u16string> captions_;
    PathLocator locator_;
    FrmAbout logic_{*this, locator_};
};

} // namespace velmuran::qt
