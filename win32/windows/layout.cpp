#include "win32/windows/layout.hpp"

#include "core/ui/design_rules.hpp"
#include "win32/text.hpp"
#include "win32/windows/fonts.hpp"
#include "win32/windows/frame_captions.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace velmuran::win32 {
namespace {

int scale(int pixelsAt96, int dpi) { return MulDiv(pixelsAt96, dpi, DesignDpi); }

// What the common controls draw beside a caption, at a resolution.
LONG chromeWidth(CaptionChrome chrome, int dpi)
{
    switch (chrome) {
    case CaptionChrome::None:
        break;
    case CaptionChrome::Indicator:
        // The indicator and the gap the button leaves between it and the text.
        return GetSystemMetricsForDpi(SM_CXMENUCHECK, static_cast<UINT>(dpi)) + scale(6, dpi);
    case CaptionChrome::FrameCorner:
        return scale(16, dpi);
    case CaptionChrome::ButtonEdges:
        return 2 * GetSystemMetricsForDpi(SM_CXEDGE, static_cast<UINT>(dpi)) + scale(8, dpi);
    }
    return 0;
}

// The room a control leaves for its caption at a resolution; nothing for controls without one.
std::optional<CaptionRoom> captionRoom(const ControlDesign& row, HWND control, const RECT& box, int dpi)
{
    constexpr LONG AnyHeight = 1 << 20;
    const CaptionRoomRule rule = CaptionRoomOf(row.kind);
    if (!rule.fitted)
        return std::nullopt;
    // The caption as it stands now: the logic may have set another than the description's.
    std::wstring text = Wide(WindowText(control));
    if (text.empty())
        return std::nullopt;
    const SIZE size{box.right - box.left, box.bottom - box.top};
    return CaptionRoom{std::move(text),
                       row.font,
                       {size.cx - chromeWidth(rule.chrome, dpi), rule.heightCounts ? size.cy : AnyHeight},
                       rule.wraps};
}

// The core searches; this says whether the captions fit at a size, in the fonts as drawn here.
double fittingPointSize(const std::vector<CaptionRoom>& captions, int dpi)
{
    const HDC dc = GetDC(nullptr);
    const double size = FittingPointSize([&](double dialogPointSize) {
        const UniqueFont dialog = CreateControlFont(ControlFont::Dialog, dialogPointSize, dpi);
        const UniqueFont emphasis = CreateControlFont(ControlFont::Emphasis, dialogPointSize, dpi);
        return std::all_of(captions.begin(), captions.end(), [&](const CaptionRoom& caption) {
            return CaptionFits(dc, caption, caption.font == ControlFont::Emphasis ? emphasis.get() : dialog.get());
        });
    });
    ReleaseDC(nullptr, dc);
    return size;
}

} // namespace

RECT PixelRect(const WindowDesign& window, const ControlDesign& row, int dpi)
{
    int left = row.place.left;
    int top = row.place.top;
    // Group boxes are poor parents, so every control is a child of the top window placed at
    // its frame's offset; each edge is rounded on its own so that what lies inside its frame
    // in twips stays inside in pixels.
    if (row.container != NoControl) {
        const ControlDesign& frame = Row(window, row.container);
        left += frame.place.left;
        top += frame.place.top;
    }
    RECT rect{TwipsToPixels(left, dpi), TwipsToPixels(top, dpi), TwipsToPixels(left + row.place.width, dpi),
              TwipsToPixels(top + row.place.height, dpi)};
    if (row.kind == ControlKind::Picture) {
        // The picture sizes itself to the icon drawn for this resolution.
        const int size = IconPixels(dpi);
        rect.right = rect.left + size;
        rect.bottom = rect.top + size;
    }
    if (row.kind == ControlKind::Line)
        rect.bottom = std::max(rect.bottom, rect.top + 1);
    return rect;
}

void WindowLayout::Apply(HWND top, const WindowDesign& window, std::span<const HWND> controls, int dpi)
{
    const auto handle = [controls](const ControlDesign& row) { return controls[static_cast<std::size_t>(row.id)]; };
    dpi_ = dpi;
    std::vector<CaptionRoom> captions;
    for (const ControlDesign& row : window.controls) {
        const RECT box = PixelRect(window, row, dpi);
        if (dpi != placedDpi_) {
            SetWindowPos(handle(row), nullptr, box.left, box.top, box.right - box.left, box.bottom - box.top,
                         SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
        }
        if (auto caption = captionRoom(row, handle(row), box, dpi))
            captions.push_back(std::move(*caption));
    }
    placedDpi_ = dpi;
    pointSize_ = fittingPointSize(captions, dpi);
    UniqueFont dialog = CreateControlFont(ControlFont::Dialog, pointSize_, dpi);
    UniqueFont emphasis = CreateControlFont(ControlFont::Emphasis, pointSize_, dpi);
    for (const ControlDesign& row : window.controls) {
        const HFONT font = row.font == ControlFont::Emphasis ? emphasis.get() : dialog.get();
        // Not redrawn one by one: the whole window is, once, below.
        SendMessageW(handle(row), WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    RepairFrameCaptions(window, controls);
    // The old fonts are released only once no control uses them.
    dialogFont_ = std::move(dialog);
    emphasisFont_ = std::move(emphasis);

    const auto picture = std::find_if(window.controls.begin(), window.controls.end(),
                                      [](const ControlDesign& row) { return row.kind == ControlKind::Picture; });
    if (picture != window.controls.end()) {
        AppIcon icon = LoadAppIcon(IconPixels(dpi));
        SendMessageW(handle(*picture), STM_SETICON, reinterpret_cast<WPARAM>(icon.get()), 0);
        picture_ = std::move(icon);
    }
    RedrawWindow(top, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

} // namespace velmuran::win32
