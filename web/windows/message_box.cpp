/*
 * Shows a prompt with one OK button in a modal dialog drawn by the constructor. Click and Cancel
 * both lead to close, which takes the dialog down, gives the focus back and calls closed_.
 */
#include "web/windows/message_box.hpp"

#include "core/app_info.hpp"
#include "web/windows/web_texts.hpp"

#include <string>

namespace velmuran::web {

MessageBox::MessageBox(Node parent, std::u16string_view prompt, std::function<void()> closed)
    : returnTo_(ActiveElement())
    , closed_(std::move(closed))
{
    dialog_ = Create("dialog", parent);
    AddClass(dialog_, "window");
    AddClass(dialog_, "message");
    SetAttribute(dialog_, "role", "alertdialog");
    const Node title = Create("h2", dialog_);
    AddClass(title, "title");
    SetText(title, AppTitle);
    const Node body = Create("div", dialog_);
    AddClass(body, "client");
    const Node text = Create("p", body);
    SetText(text, prompt);
    ok_ = Create("button", body);
    SetAttribute(ok_, "type", "button");
    SetText(ok_, texts::Ok);
    // Named by its title and described by its prompt, as a screen reader reads a message box.
    static int count = 0;
    const std::string id = "message" + std::to_string(++count);
    SetAttribute(title, "id", id + ".title");
    SetAttribute(text, "id", id + ".prompt");
    SetAttribute(dialog_, "aria-labelledby", id + ".title");
    SetAttribute(dialog_, "aria-describedby", id + ".prompt");
    Listen(ok_, Bit(EventType::Click), *this);
    Listen(dialog_, Bit(EventType::Cancel), *this);
    ShowModal(dialog_);
    Focus(ok_);
}

MessageBox::~MessageBox()
{
    // Destroying a box still on show only takes it down: closed_ is not called and the focus is
    // not put back.
    if (dialog_ != NoNode)
        Remove(dialog_);
}

bool MessageBox::Handle(const Event& event)
{
    if (dialog_ == NoNode)
        return false;
    if (event.type == EventType::Click || event.type == EventType::Cancel)
        close();
    return true;
}

void MessageBox::close()
{
    // The dialog goes first, as a modal dialog keeps the focus from the page behind it. closed_
    // comes last, so a box shown from it records the restored focus as its own returnTo_.
    CloseDialog(dialog_);
    Remove(dialog_);
    dialog_ = NoNode;
    Focus(returnTo_);
    if (closed_)
        closed_();
}

} // namespace velmuran::web
