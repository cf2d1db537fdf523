#pragma once

#include "app_icon.hpp"
#include "gdi.hpp"
#include "window_spec.hpp"

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include <windows.h>

namespace velmuran::win32 {

// A control the renderer made from a row of the description.
struct RenderedControl {
    const ControlSpec* spec;
    HWND hwnd;
    int id;
};

// The standard controls of a window description, as children of a top window that the caller
// owns. They are made in tab order, so the dialog manager (IsDialogMessage) gives Tab, the
// arrow keys within the option group and the access keys.
class RenderedWindow {
public:
    // Control ids count up from firstId in the description's order.
    RenderedWindow(HWND top, const WindowSpec& window, int firstId);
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
    [[nodiscard]] HWND Tooltips() const { return tooltips_; }
    [[nodiscard]] double DialogPointSize() const { return pointSize_; }
    [[nodiscard]] int Dpi() const { return dpi_; }

private:
    void Create(const ControlSpec& row, int id, bool startsGroup);
    void AddTooltip(HWND control, std::u16string_view text);
    static LRESULT CALLBACK FrameProc(HWND frame, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self);
    [[nodiscard]] bool DrawsCaptionOf(HWND frame) const;
    [[nodiscard]] RECT PixelRect(const ControlSpec& row, int dpi) const;

    HWND top_;
    const WindowSpec& window_;
    std::vector<RenderedControl> controls_; // in tab order, then the rest
    HWND tooltips_ = nullptr;
    std::vector<std::pair<HWND, UniqueBrush>> lineBrushes_;
    // Group boxes whose font draws their caption wider than it measures it, at the current
    // fonts: they would clip its end, so the caption is drawn again, whole, over their own.
    std::vector<HWND> captionsDrawnWhole_;
    UniqueFont dialogFont_;
    UniqueFont emphasisFont_;
    UniqueIcon picture_;
    double pointSize_ = velmuran::DialogPointSize;
    int dpi_ = 0;
};

} // namespace velmuran::win32
