#pragma once

#include "win32/windows/app_icon.hpp"
#include "win32/windows/gdi.hpp"
#include "core/ui/window_design.hpp"

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include <windows.h>

namespace velmuran::win32 {

// A control the renderer made from a row of the description.
struct RenderedControl {
    const ControlDesign* design;
    HWND hwnd;
    int id;
};

// The standard controls of a window description, as children of a top window that the caller
// owns. They are made in tab order, so the dialog manager (IsDialogMessage) gives Tab, the
// arrow keys within the option group and the access keys.
class RenderedWindow {
public:
    // Control ids count up from firstId in the description's order.
    RenderedWindow(HWND top, const WindowDesign& window, int firstId);
    ~RenderedWindow();
    RenderedWindow(const RenderedWindow&) = delete;
    RenderedWindow& operator=(const RenderedWindow&) = delete;

    // Places every control at a resolution and gives it the fonts fitted to its current caption
    // there. The top window's own size is the caller's.
    void Layout(int dpi);

    // The control of a name; a name the description lacks throws std::logic_error naming it.
    [[nodiscard]] HWND Get(std::string_view name) const;
    [[nodiscard]] const RenderedControl* Find(HWND control) const;
    [[nodiscard]] const RenderedControl* FindId(int id) const;
    [[nodiscard]] std::span<const RenderedControl> Controls() const { return controls_; }

    // The first control in tab order that can take the focus.
    [[nodiscard]] HWND FirstTabStop() const;
    // The brush a line control is filled with, or nullptr for other controls.
    [[nodiscard]] HBRUSH LineBrush(HWND control) const;
    // Gives the controls that have one their tooltip, all from one tooltip control; once, and
    // best once the window is shown: nobody points at a control before, and making the tooltip
    // control would hold up the window's first appearance.
    void AttachTooltips();
    // The tooltip control, or nullptr before AttachTooltips and in windows without tooltips.
    [[nodiscard]] HWND Tooltips() const { return tooltips_; }
    [[nodiscard]] double DialogPointSize() const { return pointSize_; }
    [[nodiscard]] int Dpi() const { return dpi_; }

private:
    void Create(const ControlDesign& row, int id, bool startsGroup);
    static LRESULT CALLBACK FrameProc(HWND frame, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self);
    // How far a group box's caption reaches past its measured width at the current fonts; 0 for
    // boxes that draw it whole themselves and for every other control.
    [[nodiscard]] int CaptionOverrunOf(HWND frame) const;
    [[nodiscard]] RECT PixelRect(const ControlDesign& row, int dpi) const;

    HWND top_;
    const WindowDesign& window_;
    std::vector<RenderedControl> controls_; // in tab order, then the rest
    HWND tooltips_ = nullptr;
    std::vector<std::pair<HWND, UniqueBrush>> lineBrushes_;
    // Group boxes whose font draws their caption wider than it measures it, at the current
    // fonts: they would clip its end, so the caption is drawn again, whole, over their own.
    // Found once per layout, with the overrun, as drawing a caption to find it costs time.
    std::vector<std::pair<HWND, int>> captionsDrawnWhole_;
    UniqueFont dialogFont_;
    UniqueFont emphasisFont_;
    UniqueIcon picture_;
    double pointSize_ = velmuran::DialogPointSize;
    int dpi_ = 0;
    int placedDpi_; // the resolution the controls stand at
};

} // namespace velmuran::win32
