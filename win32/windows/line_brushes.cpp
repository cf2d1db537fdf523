/*
 * Keeps one solid brush for each line added and finds it by a linear search on the handle; Of only
 * lends the brush, which stays in the list.
 */
#include "win32/windows/line_brushes.hpp"

#include <algorithm>

namespace velmuran::win32 {

void LineBrushes::Add(HWND line, Colour colour)
{
    brushes_.emplace_back(line, UniqueBrush(CreateSolidBrush(RGB(colour.red, colour.green, colour.blue))));
}

HBRUSH LineBrushes::Of(HWND control) const
{
    const auto found =
        std::find_if(brushes_.begin(), brushes_.end(), [control](const auto& line) { return line.first == control; });
    return found == brushes_.end() ? nullptr : found->second.get();
}

} // namespace velmuran::win32
