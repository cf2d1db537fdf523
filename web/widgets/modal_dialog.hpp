#pragma once

#include "web/dom/dom.hpp"

#include <functional>
#include <vector>

// What a toolkit's modal dialog does around its content: it is shown modally over the page,
// closes, and gives the focus back to where it was before it opened. Its buttons, Esc and keys
// go to the dialog that derives from it.
namespace velmuran::web {

class ModalDialog : public Listener {
public:
    ~ModalDialog() override;
    ModalDialog(const ModalDialog&) = delete;
    ModalDialog& operator=(const ModalDialog&) = delete;

    bool Handle(const Event& event) final;

protected:
    // `closed` runs once the dialog is gone and the focus is back.
    explicit ModalDialog(std::function<void()> closed);

    // Puts the drawn dialog (a <dialog>) into the page below `parent` and shows it modally over
    // `owner`, the window it belongs to; its buttons are pressed by a click, and by Enter and
    // Space on the one with the focus; Tab and Shift+Tab go round them.
    void Open(Node parent, Node owner, Node dialog, const std::vector<Node>& buttons);
    // Over its owner again, once its content changed its size.
    void PlaceOver();
    void Dismiss();
    [[nodiscard]] bool IsOpen() const { return dialog_ != NoNode; }

    virtual void Pressed(Node button) = 0;
    // Esc.
    virtual void Cancelled() = 0;
    // A key anywhere in the dialog; true when it was the dialog's.
    virtual bool KeyPressed(const Event& /*event*/) { return false; }

private:
    bool keptInside(const Event& event);

    Node dialog_ = NoNode;
    std::vector<Node> buttons_;
    Node returnTo_;
    std::function<void()> closed_;
};

} // namespace velmuran::web
