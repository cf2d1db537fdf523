#pragma once

#include "core/ui/form1_design.hpp"
#include "core/ui/frm_about_design.hpp"
#include "core/ui/window_design.hpp"

#include <QAction>
#include <QObject>
#include <QWidget>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace velmuran::qt {

// The controls and menu entries of one drawn window, each at its row's place in the window's
// tables, so that the windows reach them by the core's typed names. The renderer makes one widget
// of the row's kind for every row, so a typed control is always there and of the kind asked for.
class WindowControls {
public:
    // In the order of the rows: the n-th one added is row n.
    void Add(QWidget* control) { widgets_.push_back(control); }
    void Add(QAction* entry) { entries_.push_back(entry); }

    [[nodiscard]] QWidget* At(ControlIndex index) const { return widgets_[static_cast<std::size_t>(index)]; }
    [[nodiscard]] QAction* EntryAt(MenuIndex index) const { return entries_[static_cast<std::size_t>(index)]; }

    template <typename T = QWidget>
    [[nodiscard]] T* Get(form1::Control control) const
    {
        return static_cast<T*>(At(velmuran::IndexOf(control)));
    }

    template <typename T = QWidget>
    [[nodiscard]] T* Get(frm_about::Control control) const
    {
        return static_cast<T*>(At(velmuran::IndexOf(control)));
    }

    [[nodiscard]] QAction* Entry(form1::Menu entry) const { return EntryAt(velmuran::IndexOf(entry)); }

    // The row of a control of this window, or NoControl for any other object.
    [[nodiscard]] ControlIndex IndexOfWidget(const QObject* control) const
    {
        const auto found = std::find(widgets_.begin(), widgets_.end(), control);
        return found == widgets_.end() ? NoControl : static_cast<ControlIndex>(found - widgets_.begin());
    }

    [[nodiscard]] const std::vector<QWidget*>& Widgets() const { return widgets_; }

private:
    std::vector<QWidget*> widgets_;
    std::vector<QAction*> entries_;
};

} // namespace velmuran::qt
