/*
 * Looks up a window's controls by name and lists them in tab order, handing out references to the
 * window's own rows. FindControl suits names that may be absent, ControlNamed those that must
 * exist.
 */
#include "window_spec.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace velmuran {

const ControlSpec* FindControl(const WindowSpec& window, std::string_view name)
{
    const auto found = std::find_if(window.controls.begin(), window.controls.end(),
                                    [name](const ControlSpec& row) { return row.name == name; });
    // With duplicate names the first row wins.
    return found == window.controls.end() ? nullptr : &*found;
}

const ControlSpec& ControlNamed(const WindowSpec& window, std::string_view name)
{
    if (const ControlSpec* row = FindControl(window, name))
        return *row;
    // A logic_error, because an unknown name is a programming mistake.
    throw std::logic_error("window " + std::string(window.name) + " has no control " + std::string(name));
}

std::vector<const ControlSpec*> TabOrder(const WindowSpec& window)
{
    std::vector<const ControlSpec*> order;
    for (const ControlSpec& row : window.controls) {
        if (row.tabIndex >= 0)
            order.push_back(&row);
    }
    // Stable, so rows sharing a tab index keep their table order.
    std::stable_sort(order.begin(), order.end(), [](const ControlSpec* a, const ControlSpec* b) { return a->tabIndex < b->tabIndex; });
    return order;
}

} // namespace velmuran
