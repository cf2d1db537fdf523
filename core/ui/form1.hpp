#pragma once

#include "core/estimate/estimate.hpp"
#include "core/estimate/field_edit.hpp"
#include "core/ui/design_rules.hpp"
#include "core/ui/form1_design.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velmuran {

// What the main window's logic asks of the window that shows it.
class Form1View {
public:
    virtual ~Form1View() = default;

    [[nodiscard]] virtual std::u16string Text(form1::Control field) const = 0;
    virtual void SetText(form1::Control field, std::u16string_view text) = 0;
    // Selects the whole text of a field, so that typing replaces it.
    virtual void SelectAll(form1::Control field) = 0;
    [[nodiscard]] virtual CheckState CheckStateOf(form1::Control check) const = 0;
    // The user's decimal separator for the figure.
    [[nodiscard]] virtual std::u16string DecimalSeparator() const = 0;

    // A modal box with the prompt and an OK button, titled with the application title; returns
    // when it is closed.
    virtual void ShowMessage(std::u16string_view prompt) = 0;
    // Shows the info dialog modally; returns when it is closed.
    virtual void ShowInfo() = 0;
    // Ends the program at once.
    virtual void EndProgram() = 0;
};

// The main window's behaviour, whatever draws it: the view forwards each kind of event here with
// the control it happened to, and this decides what happens.
class Form1 {
public:
    explicit Form1(Form1View& view);

    // Before the window is shown.
    void Load();

    // An option was chosen (by click, arrow key or taking the focus), or a check box clicked.
    void Click(form1::Control control);
    // A menu command was picked.
    void Click(form1::Menu entry);

    // A control got or lost the focus; `peer` is where it came from or went to.
    void GotFocus(form1::Control control, FocusPeer peer);
    void LostFocus(form1::Control control, FocusPeer peer);

    // A character typed into a control: what is to be inserted, or nothing.
    [[nodiscard]] std::optional<char16_t> KeyPress(form1::Control control, char16_t keyAscii) const;

    // What the user did to a numeric field holding `text` with `selection`: the one replacement
    // to make, or nothing when it is refused (see EditField).
    [[nodiscard]] std::optional<FieldEdit> Edit(form1::Control field, std::u16string_view text,
                                                FieldSelection selection, const FieldInput& input) const;

    [[nodiscard]] float Geschlecht() const { return geschlecht; }
    [[nodiscard]] float BodyWater() const { return Koerperwasser; }

private:
    void Option1_Click(int Index);
    void mn_berechnen_Click();
    [[nodiscard]] EstimateInput GatherInput() const;

    Form1View& view_;
    float geschlecht = 0;
    float Koerperwasser = 0;
};

} // namespace velmuran
