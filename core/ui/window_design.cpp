/*
 * Derives the tab and focus sequences from a window's rows. The results are pointers into the
 * window's table, so they are valid only as long as that table.
 */
#include "core/ui/window_design.hpp"

#include <algorithm>

namespace velmuran {

std::vector<const ControlDesign*> TabOrder(const WindowDesign& window)
{
    std::vector<const ControlDesign*> order;
    for (const ControlDesign& row : window.controls) {
        if (row.tabIndex >= 0)
            order.push_back(&row);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const ControlDesign* a, const ControlDesign* b) { return a->tabIndex < b->tabIndex; });
    return order;
}

std::vector<const ControlDesign*> FocusOrder(const WindowDesign& window)
{
    std::vector<const ControlDesign*> order = TabOrder(window);
    // Erasing keeps the remaining order, so no second sort is needed.
    std::erase_if(order, [](const ControlDesign* row) { return !TakesFocus(row->kind); });
    return order;
}

} // namespace velmuran
