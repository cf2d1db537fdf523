#include "app_icon.hpp"

namespace velmuran {

QIcon AppIcon()
{
    // An icon takes its engine from the first file: the drawing first, so that Qt's SVG icon
    // engine renders every size sharp, at any screen scale. The 32 px picture, drawn for that
    // size, serves 32 px and is the fallback where the SVG engine is missing.
    QIcon icon(QStringLiteral(":/velmuran/velmuran.svg"));
    icon.addFile(QStringLiteral(":/velmuran/velmuran-32.png"), QSize(32, 32));
    return icon;
}

} // namespace velmuran
