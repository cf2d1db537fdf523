#pragma once

#include "qt/windows/fonts.hpp"
#include "qt/windows/window_controls.hpp"
#include "core/ui/window_design.hpp"

#include <QMenuBar>
#include <QRect>
#include <QSize>

#include <functional>
#include <string_view>

// Draws any window description of the core with Qt Widgets.
namespace velmuran::qt {

// Twips at 96 dpi, 15 to the pixel; Qt's high-DPI scaling takes it from there.
QRect PixelRect(const TwipsRect& twips);
QSize ClientSize(const WindowDesign& window);

// The title bar buttons of a kind of window frame.
Qt::WindowFlags FrameFlags(WindowFrame frame);

// Names the window, gives it its caption, the program's icon and the title bar buttons of its
// kind of frame.
void RenderFrame(const WindowDesign& window, QWidget* top);

// Creates the controls of `window` inside `client` at their places, with captions, tooltips,
// accessible names, buddies, length limits, colours and fonts, and chains the tab order.
WindowControls RenderControls(const WindowDesign& window, QWidget* client, const QString& fontFamily = DesignFontFamily());

// Creates the window's menus on `bar`, which stays inside the window on every desktop.
void RenderMenus(const WindowDesign& window, QMenuBar* bar, WindowControls& controls);

// A control's caption, or a text field's text, whatever kind of control it is.
void SetCaption(QWidget* control, const QString& caption);

// Calls `click` with the name of each option chosen (by mouse or arrow keys), check box or button
// pressed and menu command picked.
void ForwardClicks(const WindowDesign& window, const WindowControls& controls, QObject* context,
                   const std::function<void(std::string_view control)>& click);

// The first control in tab order that can take the focus gets it; an option button that takes
// the focus becomes the chosen one of its group.
void FocusFirstControl(const WindowDesign& window, const WindowControls& controls);

} // namespace velmuran::qt
