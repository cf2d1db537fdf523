#pragma once

#include "web/widgets/modal_dialog.hpp"

#include <functional>
#include <string_view>

// The message box of the desktop programs as a modal dialog: the application title, the prompt
// and the core's buttons (OK). The focus goes to the default button and, once the box is closed
// (a button, Enter, Space or Esc), back to where it was.
namespace velmuran::web {

// The caption of the OK button, which a toolkit, not the program, gives the desktop's boxes.
inline constexpr std::u16string_view OkCaption = u"OK";

class MessageBox : public ModalDialog {
public:
    // Shows the box at once over `owner`, the window it speaks for; `closed` runs once it is
    // gone, after the focus is back.
    MessageBox(Node parent, Node owner, std::u16string_view prompt, std::function<void()> closed);

private:
    void Pressed(Node /*button*/) override { Dismiss(); }
    void Cancelled() override { Dismiss(); }
};

} // namespace velmuran::web
