#pragma once

#include "core/ui/window_design.hpp"
#include "win32/windows/layout.hpp"
#include "win32/windows/line_brushes.hpp"
#include "win32/windows/tooltips.hpp"

#include <optional>
#include <span>
#include <vector>

#include <windows.h>

namespace velmuran::win32 {

// The standard controls of a window description, made as children of a top window that the
// caller owns, and found again by their index in the description, their handle or their id. They
// are made in tab order, so that the dialog manager (IsDialogMessage) gives Tab, the arrow keys
// within an option group and the access keys. They go with the top window.
class WindowControls {
public:
    // Control ids are firstId plus the control's index. Throws std::runtime_error when Windows
    // cannot make a control; those made so far stay with the top window.
    WindowControls(HWND top, const WindowDesign& window, int firstId);

    [[nodiscard]] const WindowDesign& Design() const { return window_; }
    [[nodiscard]] HWND Handle(ControlIndex control) const { return controls_[static_cast<std::size_t>(control)]; }
    // The control a window's own enum names: Get(form1::Control::Text1).
    template <typename Id>
    [[nodiscard]] HWND Get(Id control) const
    {
        return Handle(IndexOf(control));
    }
    // The handles, by index.
    [[nodiscard]] std::span<const HWND> Handles() const { return controls_; }
    // The index of a control of this window by its handle or its id; nothing for any other.
    [[nodiscard]] std::optional<ControlIndex> Find(HWND control) const;
    [[nodiscard]] std::optional<ControlIndex> FindId(int id) const;

    // Lays the controls out at a resolution (see WindowLayout).
    void Layout(int dpi) { layout_.Apply(top_, window_, controls_, dpi); }
    [[nodiscard]] int Dpi() const { return layout_.Dpi(); }
    [[nodiscard]] double DialogPointSize() const { return layout_.DialogPointSize(); }

    void AttachTooltips() { tooltips_.Attach(top_, window_, controls_); }
    [[nodiscard]] HWND Tooltips() const { return tooltips_.Handle(); }

    // The brush a line control is filled with, or nullptr for other controls.
    [[nodiscard]] HBRUSH LineBrush(HWND control) const { return lines_.Of(control); }

private:
    void Create(const ControlDesign& row, int dpi);

    HWND top_;
    const WindowDesign& window_;
    int firstId_;
    std::vector<HWND> controls_; // by index
    LineBrushes lines_;
    WindowTooltips tooltips_;
    WindowLayout layout_;
};

} // namespace velmuran::win32
