#include "web/widgets/modal_dialog.hpp"

#include <algorithm>

namespace velmuran::web {

ModalDialog::ModalDialog(std::function<void()> closed) : returnTo_(ActiveElement()), closed_(std::move(closed)) {}

// Destroyed while open, it goes without giving the focus back or calling `closed_`.
ModalDialog::~ModalDialog()
{
    if (dialog_ != NoNode)
        Remove(dialog_);
}

void ModalDialog::Open(Node parent, Node owner, Node dialog, const std::vector<Node>& buttons)
{
    dialog_ = dialog;
    buttons_ = buttons;
    Append(parent, dialog_);
    for (const Node button : buttons)
        Listen(button, Bit(EventType::Click), *this);
    Listen(dialog_, Bit(EventType::Cancel) | Bit(EventType::KeyDown), *this);
    ShowModal(dialog_, owner);
}

void ModalDialog::PlaceOver()
{
    if (dialog_ != NoNode)
        PlaceOverOwner(dialog_);
}

void ModalDialog::Dismiss()
{
    if (dialog_ == NoNode)
        return;
    CloseDialog(dialog_);
    Remove(dialog_);
    // Cleared before the focus moves and `closed_` runs, so a second Dismiss does nothing.
    dialog_ = NoNode;
    Focus(returnTo_);
    if (closed_)
        closed_();
}

// Tab and Shift+Tab go round the dialog's buttons, as in a desktop dialog, and never leave it for
// the browser's own controls, from which a screen reader would not come back to the dialog.
bool ModalDialog::keptInside(const Event& event)
{
    if (event.key != u"Tab" || event.alt || event.ctrl || event.meta || buttons_.empty())
        return false;
    const auto at = std::find(buttons_.begin(), buttons_.end(), ActiveElement());
    const std::size_t count = buttons_.size();
    std::size_t next = 0;
    if (at == buttons_.end())
        next = event.shift ? count - 1 : 0;
    else
        next = (static_cast<std::size_t>(at - buttons_.begin()) + (event.shift ? count - 1 : 1)) % count;
    Focus(buttons_[next]);
    return true;
}

bool ModalDialog::Handle(const Event& event)
{
    if (dialog_ == NoNode)
        return false;
    switch (event.type) {
    case EventType::Click:
        Pressed(event.node);
        return true;
    case EventType::Cancel:
        // Esc presses the cancel button, as on the desktop, rather than just closing.
        Cancelled();
        return true;
    case EventType::KeyDown:
        return KeyPressed(event) || keptInside(event);
    default:
        return false;
    }
}

} // namespace velmuran::web
