#pragma once

#include "qt/windows/window_controls.hpp"
#include "core/ui/window_design.hpp"

#include <QFont>
#include <QString>

namespace velmuran::qt {

// The layout was drawn for a font with Arial's widths; Liberation Sans has them.
inline QString DesignFontFamily() { return QStringLiteral("Liberation Sans"); }

// Qt's own desktop text size on Linux where the desktop names none (its generic and GNOME
// themes): the size at which the windows are drawn as designed.
inline constexpr double StandardDesktopPointSize = 9;

// The resolution the windows are drawn at for the desktop's text size (the application font):
// the design's 96 dpi at the standard size, more for larger text.
int DesktopTextDpi();

// The font of one kind of control text in a family at the design's sizes, drawn at `dpi`.
QFont DesignFont(const QString& family, ControlFont kind, int dpi = DesktopTextDpi());

// Whether the system really has the font's family rather than a stand-in for it.
bool FamilyResolves(const QFont& font);

// Gives every control of a drawn window its font: `family` at the design's sizes when the system
// has it; otherwise the platform's sans font at the size the core's fitting search settles on.
void ApplyFonts(const WindowDesign& window, const WindowControls& controls, const QString& family = DesignFontFamily());

} // namespace velmuran::qt
