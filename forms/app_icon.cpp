#include "app_icon.hpp"

namespace velmuran {

QIcon AppIcon()
{
    // The drawn 32 px picture always works; the SVG adds sharp larger sizes where Qt's SVG
    // icon engine is installed and is skipped where it is not.
    QIcon icon(QStringLiteral(":/velmuran/velmuran-32.png"));
    icon.addFile(QStringLiteral(":/velmuran/velmuran.svg"));
    return icon;
}

} // namespace velmuran
