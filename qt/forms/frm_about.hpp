#pragma once

#include "control_table.hpp"
#include "services.hpp"

#include <QDialog>

#include <array>

namespace velmuran {

// The info dialog: name, version, freeware notice, credit line and disclaimer, and a button
// that starts the system information program. Shown modally and discarded when closed.
class frmAbout : public QDialog {
    Q_OBJECT

public:
    explicit frmAbout(HostServices services = {}, QWidget* parent = nullptr);

    static const QSize ClientTwips;
    static const std::array<ControlSpec, 10> Controls;

private:
    void wire();
    void Form_Load();
    void cmdOK_Click();
    void cmdSysInfo_Click();

    HostServices services_;
    ControlSet controls_;
};

} // namespace velmuran
