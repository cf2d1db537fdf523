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

// Twips at the resolution the desktop's text size asks for, 15 to the pixel at its standard
// size; Qt's high-DPI scaling takes it from there.
QRect PixelRect(const TwipsRect& twips, int dpi = DesktopTextDpi());
QSize ClientSize(const WindowDesign& window, int dpi = DesktopTextDpi());

// The title bar buttons of a kind of window frame.
Qt::WindowFlags FrameFlags(WindowFrame frame);

// Names the window, gives it its caption, the program's icon and the title bar buttons of its
// kind of frame.
void RenderFrame(const WindowDesign& window, QWidget* top);

// Creates the controls of `window` inside `client` at their places, with captions, tooltips,
// accessible names, buddies, option groups, default buttons and colours, and chains the tab
// order. The fonts come after the logic has loaded its texts (ApplyFonts).
WindowControls RenderControls(const WindowDesign& window, QWidget* client);

// Creates the window's menus on `bar`, which stays inside the window on every desktop.
void RenderMenus(const WindowDesign& window, QMenuBar* bar, WindowControls& controls);

// Gives a drawn control a new caption, as the design's captions are drawn, and the accessible
// name that goes with it.
void SetCaption(const WindowDesign& window, const WindowControls& controls, ControlIndex control,
                std::u16string_view caption);

// Calls `click` with each option chosen (by mouse, arrow keys or taking the focus), check box or
// button pressed, and `pick` with each menu command picked.
void ForwardClicks(const WindowDesign& window, const WindowControls& controls, QObject* context,
                   const std::function<void(ControlIndex control)>& click,
                   const std::function<void(MenuIndex entry)>& pick = {});

// Puts the focus where the core says the window starts, choosing that option when it is one.
void SetStartFocus(const WindowDesign& window, const WindowControls& controls);

} // namespace velmuran::qt
