#include "qt/app/application.hpp"

#include "qt/app/modal_focus.hpp"
#include "qt/windows/app_icon.hpp"
#include "qt/windows/edge_style.hpp"
#include "core/app_info.hpp"

#include <QApplication>

namespace velmuran::qt {

void PrepareApplication()
{
    QApplication::setApplicationName(QString::fromUtf16(AppTitle));
    QApplication::setApplicationVersion(QString::fromUtf16(AppVersionText));
    QApplication::setWindowIcon(AppIcon());
    // Wayland compositors and docks find the icon and name through the installed desktop entry.
    QGuiApplication::setDesktopFileName(QString::fromUtf16(AppId));
    // The windows place their controls at fixed spots; Fusion has the same metrics everywhere.
    QApplication::setStyle(new EdgeStyle);
    KeepKeyboardOnModalWindows();
}

} // namespace velmuran::qt
