#pragma once

#include "qt/windows/text.hpp"

#include <QAction>
#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

#include <string_view>
#include <type_traits>

namespace velmuran::qt {

// The controls and menu entries of one drawn window, by object name. Asking for a name the
// window lacks, or for the wrong kind of control, is a programming error: the program stops
// with the name in every build type, before it can act on a null pointer.
class WindowControls {
public:
    WindowControls() = default;
    explicit WindowControls(std::string_view window) : window_(QtName(window)) {}

    void Add(QWidget* control) { widgets_.insert(control->objectName(), control); }
    void Add(QAction* entry) { actions_.insert(entry->objectName(), entry); }

    template <typename T = QWidget>
    [[nodiscard]] T* Get(std::string_view name) const
    {
        auto* control = qobject_cast<T*>(widgets_.value(QtName(name)));
        if (!control)
            missing("control", name, T::staticMetaObject.className());
        return control;
    }

    [[nodiscard]] QAction* Entry(std::string_view name) const
    {
        QAction* entry = actions_.value(QtName(name));
        if (!entry)
            missing("menu entry", name, "QAction");
        return entry;
    }

    // Stops the program unless the control, or the menu entry for QAction, is there.
    template <typename T>
    void Require(std::string_view name) const
    {
        if constexpr (std::is_same_v<T, QAction>)
            static_cast<void>(Entry(name));
        else
            static_cast<void>(Get<T>(name));
    }

private:
    [[noreturn]] void missing(const char* what, std::string_view name, const char* kind) const
    {
        qFatal("window %s has no %s %s of kind %s", qPrintable(window_), what, qPrintable(QtName(name)), kind);
    }

    QString window_;
    QHash<QString, QWidget*> widgets_;
    QHash<QString, QAction*> actions_;
};

} // namespace velmuran::qt
