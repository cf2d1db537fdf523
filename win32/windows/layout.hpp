#pragma once

#include "core/ui/window_design.hpp"
#include "win32/windows/app_icon.hpp"
#include "win32/windows/gdi.hpp"

#include <span>

#include <windows.h>

namespace velmuran::win32 {

// Where a control stands in its top window's client area at a resolution, in pixels.
RECT PixelRect(const WindowDesign& window, const ControlDesign& row, int dpi);

// A window's controls at a resolution: their places, the dialog font fitted so that every caption
// is whole there, and the program's icon drawn for it.
class WindowLayout {
public:
    // The controls are made in place at `placedDpi`, so that laying out at that one moves nothing.
    explicit WindowLayout(int placedDpi) : placedDpi_(placedDpi) {}

    // Places every control at a resolution and gives it the font fitted to its current caption
    // there; the window is redrawn once. The top window's own size is the caller's. `controls`
    // are the window's, by index.
    void Apply(HWND top, const WindowDesign& window, std::span<const HWND> controls, int dpi);

    [[nodiscard]] int Dpi() const { return dpi_; }
    [[nodiscard]] double DialogPointSize() const { return pointSize_; }

private:
    UniqueFont dialogFont_;
    UniqueFont emphasisFont_;
    AppIcon picture_;
    double pointSize_ = velmuran::DialogPointSize;
    int dpi_ = 0;
    int placedDpi_;
};

} // namespace velmuran::win32
