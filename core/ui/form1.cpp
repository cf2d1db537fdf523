#include "core/ui/form1.hpp"

#include "core/estimate/field_rules.hpp"
#include "core/ui/form1_design.hpp"

#include <algorithm>
#include <iterator>

namespace velmuran {
namespace {

// The element of a control array that a name stands for, or -1.
template <std::size_t N>
int indexIn(const std::string_view (&names)[N], std::string_view name)
{
    const auto found = std::find(std::begin(names), std::end(names), name);
    return found == std::end(names) ? -1 : static_cast<int>(found - std::begin(names));
}

} // namespace

Form1::Form1(Form1View& view) : view_(view) {}

void Form1::Load()
{
    geschlecht = MaleFactor;
}

void Form1::Click(std::string_view control)
{
    if (const int option = indexIn(form1::Option1, control); option >= 0)
        Option1_Click(option);
    else if (control == form1::mn_berechnen)
        mn_berechnen_Click();
    else if (control == form1::mn_ende)
        view_.EndProgram();
    else if (control == form1::mn_info)
        view_.ShowInfo();
    // "Hilfe zum Programm" has no help to show: choosing it does nothing.
}

void Form1::Option1_Click(int Index)
{
    if (Index == 0)
        geschlecht = MaleFactor;
    else if (Index == 1)
        geschlecht = FemaleFactor;
}

void Form1::GotFocus(std::string_view control)
{
    if (form1::FieldKindOf(control))
        view_.SelectAll(control);
}

void Form1::LostFocus(std::string_view control)
{
    const auto kind = form1::FieldKindOf(control);
    if (!kind)
        return;
    const std::u16string text = view_.Text(control);
    const std::u16string after = TextAfterLeaving(*kind, text);
    if (after != text)
        view_.SetText(control, after);
}

char16_t Form1::KeyPress(std::string_view control, char16_t keyAscii) const
{
    return form1::FieldKindOf(control) ? FilterKeyPress(keyAscii) : keyAscii;
}

bool Form1::AcceptsText(std::string_view control, std::u16string_view text) const
{
    return !form1::FieldKindOf(control) || IsAcceptedFieldText(text);
}

EstimateInput Form1::GatherInput() const
{
    EstimateInput input;
    input.weightText = view_.Text(form1::Text1);
    for (std::size_t i = 0; i < DrinkCount; ++i) {
        input.checkStates[i] = view_.CheckState(form1::Check1[i]);
        input.volumeTexts[i] = view_.Text(form1::Text2[i]);
    }
    input.ownStrengthText = view_.Text(form1::Text3);
    input.ownVolumeText = view_.Text(form1::Text4);
    input.geschlecht = geschlecht;
    return input;
}

void Form1::mn_berechnen_Click()
{
    const EstimateResult result = ComputeEstimate(GatherInput(), view_.DecimalSeparator());
    if (result.koerperwasser)
        Koerperwasser = *result.koerperwasser;
    view_.ShowMessage(result.message);
}

} // namespace velmuran
