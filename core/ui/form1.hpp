#pragma once

#include "core/estimate/estimate.hpp"

#include <string>
#include <string_view>

namespace velmuran {

// What the main window's logic asks of the window that shows it. Controls are named as in
// form1::Window.
class Form1View {
public:
    virtual ~Form1View() = default;

    [[nodiscard]] virtual std::u16string Text(std::string_view field) const = 0;
    virtual void SetText(std::string_view field, std::u16string_view text) = 0;
    // Selects the whole text of a field, so that typing replaces it.
    virtual void SelectAll(std::string_view field) = 0;
    // 0 unchecked, 1 checked, 2 greyed.
    [[nodiscard]] virtual int CheckState(std::string_view check) const = 0;
    // The user's decimal separator for the figure.
    [[nodiscard]] virtual std::u16string DecimalSeparator() const = 0;

    // A modal box with the prompt and an OK button, titled with the application title.
    virtual void ShowMessage(std::u16string_view prompt) = 0;
    // Shows the info dialog modally; returns when it is closed.
    virtual void ShowInfo() = 0;
    // Ends the program at once.
    virtual void EndProgram() = 0;
};

// The main window's behaviour, whatever draws it: the view forwards each kind of event here
// with the control's name, and this decides what happens.
class Form1 {
public:
    explicit Form1(Form1View& view);

    // Before the window is shown.
    void Load();

    // An option was chosen, or a menu command picked.
    void Click(std::string_view control);

    // A numeric field was entered or left by moving within the window.
    void GotFocus(std::string_view control);
    void LostFocus(std::string_view control);

    // A character typed into a control: what is to be inserted, 0 for nothing.
    [[nodiscard]] char16_t KeyPress(std::string_view control, char16_t keyAscii) const;

    // Whether text arriving otherwise than by typing (paste, drop) may be inserted.
    [[nodiscard]] bool AcceptsText(std::string_view control, std::u16string_view text) const;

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
