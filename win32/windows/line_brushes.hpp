#pragma once

#include "core/ui/window_design.hpp"

#include <utility>
#include <vector>

#include <windows.h>

namespace velmuran::win32 {

// The brushes line controls are filled with: a line is a static control without text, whose
// background, as its parent gives it for WM_CTLCOLORSTATIC, is all that shows. They are the
// system's own colour brushes, which follow a change of theme (a high contrast one too).
class LineBrushes {
public:
    void Add(HWND line, SystemColour colour);
    // The brush of a line, or nullptr for any other control.
    [[nodiscard]] HBRUSH Of(HWND control) const;

private:
    std::vector<std::pair<HWND, SystemColour>> lines_;
};

} // namespace velmuran::win32
