#pragma once

#include "core/ui/focus_tracker.hpp"
#include "core/ui/form1.hpp"
#include "web/dom/dom.hpp"
#include "web/widgets/menu_bar.hpp"
#include "web/widgets/message_box.hpp"
#include "web/windows/frm_about_dialog.hpp"
#include "web/windows/renderer.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmuran::web {

// The main window drawn in the page: it shows the core's description of Form1 and hands every
// event to the core's Form1, which decides what happens.
class Form1Window : public Form1View, public Listener {
public:
    // Draws the window below `parent`, or takes over the one drawn into the page if it carries
    // `drawnStamp`, and puts the focus where it starts. `ended` runs when the user ends the
    // program; the window is to be destroyed then, once its event is through.
    Form1Window(Node parent, std::string_view drawnStamp, std::function<void()> ended);
    ~Form1Window() override;
    Form1Window(const Form1Window&) = delete;
    Form1Window& operator=(const Form1Window&) = delete;

    // Form1View
    [[nodiscard]] std::u16string Text(form1::Control field) const override;
    void SetText(form1::Control field, std::u16string_view text) override;
    void SelectAll(form1::Control field) override;
    [[nodiscard]] CheckState CheckStateOf(form1::Control check) const override;
    [[nodiscard]] std::u16string DecimalSeparator() const override;
    void ShowMessage(std::u16string_view prompt) override;
    void ShowInfo() override;
    void EndProgram() override;

    bool Handle(const Event& event) override;

private:
    struct PendingFocus {
        form1::Control control;
        FocusPeer peer;
    };

    [[nodiscard]] ControlIndex controlOf(Node related) const;
    [[nodiscard]] ControlIndex pressedControl(Node target) const;
    void follow(const FocusMove& move);
    [[nodiscard]] bool isField(ControlIndex control) const;
    [[nodiscard]] ControlIndex nextOnScreen(ControlIndex field) const;
    [[nodiscard]] bool modalOpen() const { return message_ || about_; }
    bool handleDocument(const Event& event);
    void showKeyboardCues(bool shown);
    bool handleControl(ControlIndex index, const Event& event);
    bool beforeInput(form1::Control field, const Event& event);
    void checkInput(form1::Control field);
    void edit(form1::Control field, const FieldInput& input);

    Node parent_;
    std::function<void()> ended_;
    WindowControls controls_;
    std::unique_ptr<MenuBar> menuBar_;
    Form1 logic_{*this};
    std::vector<std::u16string> shown_; // by row: a field's text as last let through
    FocusTracker focus_;                // the control the user is in, whatever the engine reports
    bool pressing_ = false;             // a pointer press on a control is under way
    std::optional<PendingFocus> pending_;
    std::unique_ptr<MessageBox> message_;
    std::unique_ptr<FrmAboutDialog> about_;
};

} // namespace velmuran::web
