#pragma once

#include <QKeyEvent>

#include <optional>

namespace velmuran::qt {

// Focus that goes to a menu, a popup or another window and comes back is not entering or
// leaving a control: the user's place in the window has not moved.
inline bool MovesWithinWindow(Qt::FocusReason reason)
{
    return reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason && reason != Qt::ActiveWindowFocusReason;
}

// The character a key press would put into a control. Shortcuts (copy, cut, paste, undo) and keys
// that only move or edit (arrows, Delete, Home, End, Tab) are not characters and pass untouched;
// Enter and Backspace are, so that they can be refused like any other.
inline std::optional<char16_t> TypedCharacter(const QKeyEvent& event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return std::nullopt;
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        return char16_t{13};
    if (event.key() == Qt::Key_Backspace)
        return char16_t{8};
    const QString text = event.text();
    if (text.isEmpty() || !text.front().isPrint())
        return std::nullopt;
    return text.front().unicode();
}

} // namespace velmuran::qt
