#include "qt/app/modal_focus.hpp"

#include <QGuiApplication>
#include <QWindow>

namespace velmuran::qt {
namespace {

QWindow* parentOf(const QWindow* window) { return window->parent() ? window->parent() : window->transientParent(); }

// A popup or a dialog of the modal window itself may have the keyboard.
bool belongsTo(const QWindow* window, const QWindow* modal)
{
    for (; window; window = parentOf(window)) {
        if (window == modal)
            return true;
    }
    return false;
}

const QWindow* rootOf(const QWindow* window)
{
    while (parentOf(window))
        window = parentOf(window);
    return window;
}

// Qt's rule, which it keeps to itself: an application-modal window blocks every window but its
// own, a window-modal one the other windows of its family.
bool blockedBy(const QWindow* window, const QWindow* modal)
{
    if (belongsTo(window, modal))
        return false;
    return modal->modality() == Qt::ApplicationModal || rootOf(window) == rootOf(modal);
}

} // namespace

// Qt 6.4 drops a key for a blocked window before it sends any event, so the program cannot pass
// it on: the keyboard itself must go back. A Wayland compositor may refuse the activation (sway
// by default only marks the window urgent, mutter ignores it), but gives the keyboard to a
// window mapped anew, as to any new window.
KeyboardRecall KeyboardRecallOn(QStringView platformName)
{
    return platformName.startsWith(u"wayland") ? KeyboardRecall::MapAgain : KeyboardRecall::Activate;
}

void RecallKeyboard(QWindow* modal, KeyboardRecall how)
{
    if (how == KeyboardRecall::Activate) {
        modal->requestActivate();
        return;
    }
    // The window, not its widget: hiding a dialog would end its exec().
    modal->hide();
    modal->show();
}

void KeepKeyboardOnModalWindows()
{
    auto* app = qGuiApp;
    const KeyboardRecall how = KeyboardRecallOn(QGuiApplication::platformName());
    QObject::connect(app, &QGuiApplication::focusWindowChanged, app, [how](QWindow* focused) {
        QWindow* modal = QGuiApplication::modalWindow();
        if (focused && modal && blockedBy(focused, modal))
            RecallKeyboard(modal, how);
    });
}

} // namespace velmuran::qt
