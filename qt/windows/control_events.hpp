#pragma once

#include "core/ui/design_rules.hpp"

#include <QKeyEvent>

#include <optional>

namespace velmuran::qt {

// Where the focus came from or goes to, told by why it moved: a popup, the menu bar or another
// window taking it and giving it back; anything else moves it within the window. Whether that
// counts is the core's to decide.
constexpr FocusPeer PeerOf(Qt::FocusReason reason)
{
    switch (reason) {
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
    case Qt::ActiveWindowFocusReason:
        return FocusPeer::Elsewhere;
    default:
        return FocusPeer::ThisWindow;
    }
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
