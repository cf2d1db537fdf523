#include "core/ui/window_design.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace velmuran {

const ControlDesign* FindControl(const WindowDesign& window, std::string_view name)
{
    const auto found = std::find_if(window.controls.begin(), window.controls.end(),
                                    [name](const ControlDesign& row) { return row.name == name; });
    return found == window.controls.end() ? nullptr : &*found;
}

const ControlDesign& ControlNamed(const WindowDesign& window, std::string_view name)
{
    if (const ControlDesign* row = FindControl(window, name))
        return *row;
    throw std::logic_error("window " + std::string(window.name) + " has no control " + std::string(name));
}

std::vector<const ControlDesign*> TabOrder(const WindowDesign& window)
{
    std::vector<const ControlDesign*> order;
    for (const ControlDesign& row : window.controls) {
        if (row.tabIndex >= 0)
            order.push_back(&row);
    }
    std::stable_sort(order.begin(), order.end(), [](const ControlDesign* a, const ControlDesign* b) { return a->tabIndex < b->tabIndex; });
    return order;
}

} // namespace velmuran
