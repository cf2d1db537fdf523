#include "win32/windows/frame_captions.hpp"

#include "win32/text.hpp"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <commctrl.h>

namespace velmuran::win32 {
namespace {

// Where a group box starts its caption: its frame's inset and a pixel of margin.
constexpr int FrameCaptionLeft = 8;
// As the controls draw a caption: on one line, "&" underlining the access key.
constexpr UINT CaptionFormat = DT_SINGLELINE;

// How many pixels each text's ink reaches past the width DrawTextW measures for it in a font; 0
// when it stays inside. All texts of a font at once: they share one bitmap, made once, as
// drawing a text to find its ink costs time.
std::vector<int> inkOverruns(HFONT font, const std::vector<std::wstring>& texts)
{
    std::vector<int> overruns(texts.size(), 0);
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ oldFont = SelectObject(dc, font);
    std::vector<RECT> measured(texts.size(), RECT{});
    // Room for an overrun of up to a line's height after the widest text.
    LONG width = 0;
    LONG height = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        DrawTextW(dc, texts[i].c_str(), static_cast<int>(texts[i].size()), &measured[i], CaptionFormat | DT_CALCRECT);
        width = std::max(width, measured[i].right + measured[i].bottom);
        height = std::max(height, measured[i].bottom);
    }
    // Drawn black on white in a bitmap of our own, whose rows are 32-bit pixels, so no row
    // padding.
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    if (const HBITMAP bitmap =
            width > 0 && height > 0 ? CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr) {
        const HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
        SetTextColor(dc, RGB(0, 0, 0));
        SetBkMode(dc, TRANSPARENT);
        const auto* pixels = static_cast<const std::uint32_t*>(bits);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            RECT all{0, 0, width, height};
            FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
            DrawTextW(dc, texts[i].c_str(), static_cast<int>(texts[i].size()), &measured[i], CaptionFormat | DT_NOCLIP);
            GdiFlush();
            // The rightmost inked column, looked for only beyond the measured width.
            const LONG reach = std::min(width, measured[i].right + measured[i].bottom);
            for (LONG x = reach - 1; x >= measured[i].right && overruns[i] == 0; --x) {
                for (LONG y = 0; y < height; ++y) {
                    if ((pixels[y * width + x] & 0xFFFFFFU) != 0xFFFFFFU) {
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

// A group box's caption drawn whole over the one the box drew, on the background and in the
// colour its parent gives statics, as the box asks for them.
void drawCaption(HWND frame, HDC dc, int overrun)
{
    const std::wstring text = Wide(WindowText(frame));
    const auto font = reinterpret_cast<HFONT>(SendMessageW(frame, WM_GETFONT, 0, 0));
    const int saved = SaveDC(dc);
    SelectObject(dc, font);
    auto background = reinterpret_cast<HBRUSH>(SendMessageW(
        GetParent(frame), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(frame)));
    if (!background)
        background = GetSysColorBrush(COLOR_3DFACE);
    UINT format = CaptionFormat;
    if (SendMessageW(frame, WM_QUERYUISTATE, 0, 0) & UISF_HIDEACCEL)
        format |= DT_HIDEPREFIX;
    RECT caption{FrameCaptionLeft, 0, FrameCaptionLeft, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &caption, format | DT_CALCRECT);
    // The box's own caption and its gap in the frame's top edge, widened by the overrun.
    RECT band{caption.left - 1, caption.top, caption.right + overrun + 1, caption.bottom};
    FillRect(dc, &band, background);
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &caption, format | DT_NOCLIP);
    RestoreDC(dc, saved);
}

// The overrun is the subclass's own data: the repair refers to no object of ours, so there is
// nothing that could go before the box does.
LRESULT CALLBACK captionRepairProc(HWND frame, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                   DWORD_PTR overrun)
{
    switch (message) {
    case WM_PAINT: {
        // The box paints itself into our paint DC, then its caption is drawn again on top.
        PAINTSTRUCT paint{};
        const HDC dc = BeginPaint(frame, &paint);
        DefSubclassProc(frame, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
        drawCaption(frame, dc, static_cast<int>(overrun));
        EndPaint(frame, &paint);
        return 0;
    }
    case WM_PRINTCLIENT: {
        const LRESULT result = DefSubclassProc(frame, message, wParam, lParam);
        drawCaption(frame, reinterpret_cast<HDC>(wParam), static_cast<int>(overrun));
        return result;
    }
    case WM_NCDESTROY:
        RemoveWindowSubclass(frame, captionRepairProc, id);
        break;
    default:
        break;
    }
    return DefSubclassProc(frame, message, wParam, lParam);
}

} // namespace

void RepairFrameCaptions(const WindowDesign& window, std::span<const HWND> controls)
{
    // The frames by font, so that each font's captions are checked in one bitmap.
    std::map<HFONT, std::vector<HWND>> frames;
    for (const ControlDesign& row : window.controls) {
        if (row.kind != ControlKind::Frame)
            continue;
        const HWND frame = controls[static_cast<std::size_t>(row.id)];
        frames[reinterpret_cast<HFONT>(SendMessageW(frame, WM_GETFONT, 0, 0))].push_back(frame);
    }
    for (const auto& [font, boxes] : frames) {
        std::vector<std::wstring> captions(boxes.size());
        std::transform(boxes.begin(), boxes.end(), captions.begin(),
                       [](HWND frame) { return Wide(WindowText(frame)); });
        const std::vector<int> overruns = inkOverruns(font, captions);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            // Set again, a subclass only takes the new overrun.
            if (overruns[i] > 0)
                SetWindowSubclass(boxes[i], captionRepairProc, 0, static_cast<DWORD_PTR>(overruns[i]));
            else
                RemoveWindowSubclass(boxes[i], captionRepairProc, 0);
        }
    }
}

} // namespace velmuran::win32
