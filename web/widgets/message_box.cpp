#include "web/widgets/message_box.hpp"

#include "core/app_info.hpp"
#include "core/ui/design_rules.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace velmuran::web {

MessageBox::MessageBox(Node parent, Node owner, std::u16string_view prompt, std::function<void()> closed)
    : ModalDialog(std::move(closed))
{
    const Node dialog = Create("dialog", NoNode);
    AddClass(dialog, "window");
    AddClass(dialog, "message");
    SetAttribute(dialog, "role", "alertdialog");
    const Node title = Create("h2", dialog);
    AddClass(title, "title");
    SetText(title, AppTitle);
    const Node body = Create("div", dialog);
    AddClass(body, "client");
    const Node text = Create("p", body);
    SetText(text, prompt);
    std::vector<Node> buttons;
    for (const MessageButton button : MessageBoxButtons) {
        switch (button) {
        case MessageButton::Ok:
            buttons.push_back(Create("button", body));
            SetAttribute(buttons.back(), "type", "button");
            SetText(buttons.back(), OkCaption);
            break;
        }
    }
    // Named by its title. The prompt describes the button that takes the focus: a screen reader
    // reads a focused control with its description, while the dialog's own description is read
    // only by some, and by none when the focus lands inside a dialog that came up modally.
    static int count = 0;
    const std::string id = "message" + std::to_string(++count);
    SetAttribute(title, "id", id + ".title");
    SetAttribute(text, "id", id + ".prompt");
    SetAttribute(dialog, "aria-labelledby", id + ".title");
    const auto defaultAt =
        std::find(MessageBoxButtons.begin(), MessageBoxButtons.end(), DefaultButton(MessageBoxButtons));
    const Node first = buttons[static_cast<std::size_t>(defaultAt - MessageBoxButtons.begin())];
    SetAttribute(first, "aria-describedby", id + ".prompt");
    Open(parent, owner, dialog, buttons);
    Focus(first);
}

} // namespace velmuran::web
