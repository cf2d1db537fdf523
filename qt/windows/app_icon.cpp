#include "qt/windows/app_icon.hpp"

namespace velmuran::qt {

QIcon AppIcon()
{
    // Pictures rendered from the drawing for each size a title bar or the info dialog asks for,
    // from 16 px up to 32 px at screen scale 2. They are read only when a size is first drawn,
    // so the icon costs nothing at start, unlike loading the SVG icon engine.
    QIcon icon;
    for (const int size : {16, 32, 48, 64})
        icon.addFile(QStringLiteral(":/velmuran/velmuran-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace velmuran::qt
