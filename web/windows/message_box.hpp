#pragma once

#include "web/windows/dom.hpp"

#include <functional>
#include <string_view>

// The message box of the desktop programs as a modal dialog: the application title, the prompt
// and OK. The focus goes to OK and, once it is closed (OK, Enter, Space or Esc), back to where it
// was.
namespace velmuran::web {

class MessageBox : public Listener {
public:
    // Shows the box at once; `closed` runs once it is gone, after the focus is back.
    MessageBox(Node parent, std::u16string_view prompt, std::function<void()> closed);
    ~MessageBox() override;
    MessageBox(const MessageBox&) = delete;
    MessageBox& operator=(const MessageBox&) = delete;

    bool Handle(const Event& event) override;

private:
    void close();

    Node dialog_ = NoNode;
    Node ok_ = NoNode;
    Node returnTo_;
    std::function<void()> closed_;
};

} // namespace velmuran::web
