#include "win32/windows/fonts.hpp"

#include "core/ui/design_rules.hpp"

#include <algorithm>
#include <cmath>

namespace velmuran::win32 {

UniqueFont CreateControlFont(ControlFont kind, double dialogPointSize, int dpi)
{
    LOGFONTW font{};
    // Negative: the character height without internal leading, as point sizes are meant.
    font.lfHeight = -static_cast<LONG>(std::lround(PointSizeOf(kind, dialogPointSize) * dpi / 72.0));
    font.lfWeight = kind == ControlFont::Emphasis ? FW_BOLD : FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font.lfQuality = DEFAULT_QUALITY;
    font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    std::copy(std::begin(DesignFace), std::end(DesignFace), font.lfFaceName);
    return UniqueFont(CreateFontIndirectW(&font));
}

bool CaptionFits(HDC dc, const CaptionRoom& caption, HFONT font)
{
    const HGDIOBJ old = SelectObject(dc, font);
    RECT bounds{0, 0, caption.room.cx, 0};
    // The controls draw "&" as the underline of the access key, so measure the way they draw.
    const UINT format = DT_CALCRECT | (caption.wraps ? DT_WORDBREAK : DT_SINGLELINE);
    DrawTextW(dc, caption.text.c_str(), static_cast<int>(caption.text.size()), &bounds, format);
    SelectObject(dc, old);
    const bool wide = !caption.wraps && bounds.right > caption.room.cx;
    return !wide && bounds.bottom <= caption.room.cy;
}

} // namespace velmuran::win32
