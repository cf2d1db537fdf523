#pragma once

#include "core/ui/window_design.hpp"
#include "win32/windows/gdi.hpp"

#include <utility>
#include <vector>

#include <windows.h>

namespace velmuran::win32 {

// The brushes line controls are filled with: a line is a static control without text, whose
// background, as its parent gives it for WM_CTLCOLORSTATIC, is all that shows.
class LineBrushes {
public:
    void Add(HWND line, Colour colour);
    // The brush of a line, or nullptr for any other control.
    [[nodiscard]] HBRUSH Of(HWND control) const;

private:
    std::vector<std::pair<HWND, UniqueBrush>> brushes_;
};

} // namespace velmuran::win32
