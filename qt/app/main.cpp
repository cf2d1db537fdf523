#include "app_icon.hpp"
#include "app_info.hpp"
#include "form1.hpp"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf16(velmuran::AppTitle));
    QApplication::setApplicationVersion(QString::fromUtf16(velmuran::AppVersionText));
    QApplication::setWindowIcon(velmuran::AppIcon());
    // Wayland compositors and docks find the icon and name through the installed desktop entry.
    QGuiApplication::setDesktopFileName(QString::fromUtf16(velmuran::AppId));
    // The windows place their controls at fixed spots; Fusion has the same metrics everywhere.
    QApplication::setStyle(QStringLiteral("Fusion"));

    velmuran::Form1 form;
    form.show();
    return QApplication::exec();
}
