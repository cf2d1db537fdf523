#pragma once

#include "win32/windows/gdi.hpp"
#include "core/ui/window_design.hpp"

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <windows.h>

namespace velmuran::win32 {

// The face the layout was drawn for. Asked for in outline form, so that it scales to every
// resolution: Windows then takes its outline successor; Wine has a face of its own by that name.
inline constexpr wchar_t DesignFace[] = L"MS Sans Serif";

// The font of a kind at a resolution, with the dialog font at `dialogPointSize` and the
// emphasis font larger and bold in the design's proportion.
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

// How many pixels each single-line caption's ink reaches past the width DrawTextW measures for
// it in a font; 0 when it stays inside. Wine draws some hinted outline fonts at some sizes a few
// pixels wider than it measures them, and a group box clips its caption to the measured width.
// All captions of a font at once: they share one bitmap, made once.
std::vector<int> InkOverruns(HFONT font, std::span<const std::wstring> texts);

// The largest dialog point size, from the design's size down in quarter points, at which every
// caption fits; the smallest tried when none does.
double FittingPointSize(std::span<const CaptionRoom> captions, int dpi);

} // namespace velmuran::win32
