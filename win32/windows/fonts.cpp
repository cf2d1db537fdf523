#include "win32/windows/fonts.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace velmuran::win32 {
namespace {

constexpr double SmallestPointSize = 6;

} // namespace

UniqueFont CreateControlFont(ControlFont kind, double dialogPointSize, int dpi)
{
    const bool emphasis = kind == ControlFont::Emphasis;
    const double points = emphasis ? dialogPointSize * EmphasisPointSize / DialogPointSize : dialogPointSize;
    LOGFONTW font{};
    // Negative: the character height without internal leading, as point sizes are meant.
    font.lfHeight = -static_cast<LONG>(std::lround(points * dpi / 72.0));
    font.lfWeight = emphasis ? FW_BOLD : FW_NORMAL;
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

std::vector<int> InkOverruns(HFONT font, std::span<const std::wstring> texts)
{
    std::vector<int> overruns(texts.size(), 0);
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ oldFont = SelectObject(dc, font);
    // As the controls draw it: "&" underlines the access key.
    const UINT format = DT_SINGLELINE;
    std::vector<RECT> measured(texts.size(), RECT{});
    // Room for an overrun of up to a line's height after the widest caption.
    LONG width = 0;
    LONG height = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        DrawTextW(dc, texts[i].c_str(), static_cast<int>(texts[i].size()), &measured[i], format | DT_CALCRECT);
        width = std::max(width, measured[i].right + measured[i].bottom);
        height = std::max(height, measured[i].bottom);
    }
    // Drawn black on white in a bitmap of our own, whose rows are 32-bit pixels, so no row
    // padding.
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    if (const HBITMAP bitmap = width > 0 && height > 0 ? CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr) {
        const HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
        SetTextColor(dc, RGB(0, 0, 0));
        SetBkMode(dc, TRANSPARENT);
        const auto* pixels = static_cast<const std::uint32_t*>(bits);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            RECT all{0, 0, width, height};
            FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
            DrawTextW(dc, texts[i].c_str(), static_cast<int>(texts[i].size()), &measured[i], format | DT_NOCLIP);
            GdiFlush();
            // The rightmost inked column, looked for only beyond the measured width.
            const LONG reach = std::min(width, measured[i].right + measured[i].bottom);
            for (LONG x = reach - 1; x >= measured[i].right && overruns[i] == 0; --x) {
                for (LONG y = 0; y < height; ++y) {
                    if ((pixels[y * width + x] & 0xFFFFFFu) != 0xFFFFFFu) {
                        overruns[i] = static_cast<int>(x + 1 - measured[i].right);
                        break;
                    }
                }
            }
        }
        SelectObject(dc, oldBitmap);
        DeleteObject(bitmap);
    }
    SelectObject(dc, oldFont);
    DeleteDC(dc);
    return overruns;
}

double FittingPointSize(std::span<const CaptionRoom> captions, int dpi)
{
    const HDC dc = GetDC(nullptr);
    double size = DialogPointSize;
    for (; size > SmallestPointSize; size -= 0.25) {
        const UniqueFont dialog = CreateControlFont(ControlFont::Dialog, size, dpi);
        const UniqueFont emphasis = CreateControlFont(ControlFont::Emphasis, size, dpi);
        const auto fits = [&](const CaptionRoom& caption) {
            return CaptionFits(dc, caption, caption.font == ControlFont::Emphasis ? emphasis.get() : dialog.get());
        };
        if (std::all_of(captions.begin(), captions.end(), fits))
            break;
    }
    ReleaseDC(nullptr, dc);
    return size;
}

} // namespace velmuran::win32
