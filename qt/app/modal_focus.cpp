#include "qt/app/modal_focus.hpp"

#include <QGuiApplication>
#include <QWindow>

namespace velmuran::qt {
namespace {

// A popup or a dialog of the modal window itself may have the keyboard.
bool belongsTo(const QWindow* window, const QWindow* modal)
{
    for (; window; window = window->transientParent()) {
        if (window == modal)
            return true;
    }
    return false;
}

} // namespace

void KeepKeyboardOnModalWindows()
{
    auto* app = qGuiApp;
    QObject::connect(app, &QGuiApplication::focusWindowChanged, app, [](QWindow* focused) {
        QWindow* modal = QGuiApplication::modalWindow();
        if (focused && modal && !belongsTo(focused, modal))
            modal->requestActivate();
    });
}

} // namespace velmuran::qt
