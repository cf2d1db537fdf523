#pragma once

#include "core/ui/window_design.hpp"

#include <span>

#include <windows.h>

namespace velmuran::win32 {

// The tooltips of a window's controls, all from one tooltip control that the top window owns
// and takes with it when it goes.
class WindowTooltips {
public:
    // Gives the controls whose rows have a tooltip theirs; once, and best once the window is
    // shown: nobody points at a control before, and making the tooltip control would hold up the
    // window's first appearance. `controls` are the window's, by index.
    void Attach(HWND top, const WindowDesign& window, std::span<const HWND> controls);
    // The tooltip control, or nullptr before Attach and in windows without tooltips.
    [[nodiscard]] HWND Handle() const { return tooltips_; }

private:
    HWND tooltips_ = nullptr;
    bool attached_ = false;
};

} // namespace velmuran::win32
