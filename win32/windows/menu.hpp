#pragma once

#include "core/ui/window_design.hpp"

#include <optional>
#include <span>

#include <windows.h>

namespace velmuran::win32 {

// The menu bar of a window description. A command's id is firstId plus its index; a command may
// stand on the bar itself.
class RenderedMenu {
public:
    RenderedMenu(std::span<const MenuDesign> menus, int firstId);
    ~RenderedMenu();
    RenderedMenu(const RenderedMenu&) = delete;
    RenderedMenu& operator=(const RenderedMenu&) = delete;

    // Gives the bar to a window, which destroys it with itself; also for a window made with it.
    void AttachTo(HWND window);
    [[nodiscard]] HMENU Bar() const { return bar_; }
    // The command of an id, or nothing for an id that names none.
    [[nodiscard]] std::optional<MenuIndex> CommandAt(int id) const;

private:
    std::span<const MenuDesign> menus_;
    int firstId_;
    HMENU bar_;
    bool attached_ = false;
};

} // namespace velmuran::win32
