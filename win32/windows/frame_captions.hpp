#pragma once

#include "core/ui/window_design.hpp"

#include <span>

#include <windows.h>

namespace velmuran::win32 {

// Wine draws some hinted outline fonts at some sizes a few pixels wider than it measures them,
// and a group box clips its caption to the measured width. Each frame of a window whose caption
// its current font would clip gets the caption drawn again, whole, over its own; the others draw
// as they are. Called again whenever the frames' fonts change. `controls` are the window's, by
// index.
void RepairFrameCaptions(const WindowDesign& window, std::span<const HWND> controls);

} // namespace velmuran::win32
