#include "win32/windows/line_brushes.hpp"

#include <algorithm>

namespace velmuran::win32 {

void LineBrushes::Add(HWND line, SystemColour colour) { lines_.emplace_back(line, colour); }

HBRUSH LineBrushes::Of(HWND control) const
{
    const auto found =
        std::find_if(lines_.begin(), lines_.end(), [control](const auto& line) { return line.first == control; });
    if (found == lines_.end())
        return nullptr;
    return GetSysColorBrush(found->second == SystemColour::Shadow3D ? COLOR_3DSHADOW : COLOR_3DHILIGHT);
}

} // namespace velmuran::win32
