#pragma once

#include "core/ui/frm_about.hpp"
#include "qt/windows/services.hpp"
#include "qt/windows/window_controls.hpp"

#include <QDialog>

namespace velmuran::qt {

// The info dialog drawn with Qt: it shows the core's description of frmAbout and hands every
// button press to the core's FrmAbout. Shown modally and discarded when closed.
class FrmAboutDialog : public QDialog, public FrmAboutView {
    Q_OBJECT

public:
    explicit FrmAboutDialog(HostServices services = {}, QWidget* parent = nullptr);

    // FrmAboutView
    void SetCaption(std::u16string_view caption) override;
    void SetText(std::string_view control, std::u16string_view text) override;
    void Close() override;
    void StartSystemInformation() override;

public slots:
    // Esc and the close box press the cancel button, as in any dialog that has one.
    void reject() override;

private:
    void requireNamedControls() const;
    void wire();

    HostServices services_;
    WindowControls controls_;
    FrmAbout logic_{*this};
};

} // namespace velmuran::qt
