#include "frm_about.hpp"

#include "app_icon.hpp"
#include "app_info.hpp"
#include "sys_info.hpp"
#include "system_sys_info.hpp"

#include <QLabel>
#include <QPushButton>

namespace velmuran {

frmAbout::frmAbout(HostServices services, QWidget* parent)
    : QDialog(parent)
    , services_(std::move(services))
{
    // A fixed dialog frame with only a close box; as a dialog it stays out of the task bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setWindowIcon(AppIcon());
    setModal(true);

    controls_ = BuildControls(this, Controls);
    setFixedSize(TwipsToPixels(QRect(QPoint(), ClientTwips)).size());

    auto* icon = controls_.get<QLabel>(QStringLiteral("picIcon"));
    icon->setPixmap(AppIcon().pixmap(QSize(32, 32)));
    icon->resize(32, 32); // the picture box takes the size of its picture

    // Grey above white: an etched line between the notices and the disclaimer.
    const auto paint = [this](const char* name, const QColor& colour) {
        QWidget* line = controls_.get<QWidget>(QString::fromUtf8(name));
        QPalette palette = line->palette();
        palette.setColor(QPalette::Window, colour);
        line->setPalette(palette);
    };
    paint("Line1(1)", QColor(128, 128, 128));
    paint("Line1(0)", Qt::white);

    auto* ok = controls_.get<QPushButton>(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    ok->setFocus(Qt::OtherFocusReason);

    Form_Load();
    wire();
}

// Every signal of the dialog is connected here. Esc and the close box reject the dialog, which
// closes it just like "OK".
void frmAbout::wire()
{
    connect(controls_.get<QPushButton>(QStringLiteral("cmdOK")), &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(controls_.get<QPushButton>(QStringLiteral("cmdSysInfo")), &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);
}

void frmAbout::Form_Load()
{
    const QString title = QString::fromUtf16(AppTitle);
    setWindowTitle(title + QStringLiteral("-Info"));
    controls_.get<QLabel>(QStringLiteral("lblVersion"))
        ->setText(QStringLiteral("Version %1.%2.%3").arg(AppVersion.major).arg(AppVersion.minor).arg(AppVersion.revision));
    controls_.get<QLabel>(QStringLiteral("lblTitle"))->setText(QStringLiteral("Velmuran"));
}

void frmAbout::cmdOK_Click()
{
    accept();
}

void frmAbout::cmdSysInfo_Click()
{
    // Looked up afresh on every press: a program installed meanwhile is found, and nothing of
    // this runs unless the button is pressed.
    const auto registry = MakeSystemRegistry();
    const auto host = MakeSystemHost(
        [this](const std::u16string& prompt) { services_.showMessage(this, QString::fromStdU16String(prompt)); });
    StartSysInfo(*registry, *host);
}

} // namespace velmuran
