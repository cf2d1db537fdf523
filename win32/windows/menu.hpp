#pragma once

#include "core/ui/window_design.hpp"

#include <span>
#include <string_view>

#include <windows.h>

namespace velmuran::win32 {

// The menu bar of a window description. Commands get ids counting up from firstId in the
// description's order; a command may stand on the bar itself.
class RenderedMenu {
public:
    RenderedMenu(std::span<const MenuDesign> menus, int firstId);
    ~RenderedMenu();
    RenderedMenu(const RenderedMenu&) = delete;
    RenderedMenu& operator=(const RenderedMenu&) = delete;

    // Gives the bar to a window, which destroys it with itself; also for a window made with it.
    void AttachTo(HWND window);
    [[nodiscard]] HMENU Bar() const { return bar_; }
    // The name of the command with an id, or empty for none.
    [[nodiscard]] std::string_view NameOf(int id) const;
    // The id of a command; a name the description lacks throws std::logic_error naming it.
    [[nodiscard]] int IdOf(std::string_view name) const;

private:
    std::span<const MenuDesign> menus_;
    int firstId_;
    HMENU bar_;
    bool attached_ = false;
};

} // namespace velmuran::win32
