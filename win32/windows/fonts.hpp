#pragma once

#include "core/ui/window_design.hpp"
#include "win32/windows/gdi.hpp"

#include <string>

#include <windows.h>

namespace velmuran::win32 {

// The face the layout was drawn for. Asked for in outline form, so that it scales to every
// resolution: Windows then takes its outline successor; Wine has a face of its own by that name.
inline constexpr wchar_t DesignFace[] = L"MS Sans Serif";

// The font of a kind at a resolution, with the dialog font at `dialogPointSize` and the others in
// the design's proportion to it.
UniqueFont CreateControlFont(ControlFont kind, double dialogPointSize, int dpi);

// A caption and the room its control leaves for the text at some resolution: the box less what
// the control draws besides the text (indicator, frame, margins).
struct CaptionRoom {
    std::wstring text;
    ControlFont font;
    SIZE room;
    bool wraps;
};

// Whether a caption is whole in its room when drawn in a font.
bool CaptionFits(HDC dc, const CaptionRoom& caption, HFONT font);

} // namespace velmuran::win32
