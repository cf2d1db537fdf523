#include "web/widgets/modal_dialog.hpp"

namespace velmuran::web {

ModalDialog::ModalDialog(std::function<void()> closed) : returnTo_(ActiveElement()), closed_(std::move(closed)) {}

ModalDialog::~ModalDialog()
{
    if (dialog_ != NoNode)
        Remove(dialog_);
}

void ModalDialog::Open(Node parent, Node owner, Node dialog, const std::vector<Node>& buttons)
{
    dialog_ = dialog;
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
    dialog_ = NoNode;
    Focus(returnTo_);
    if (closed_)
        closed_();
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
        return KeyPressed(event);
    default:
        return false;
    }
}

} // namespace velmuran::web
