/*
 * Answers the events of the main window and calls back into the view for whatever has to be read
 * or shown. Load has to run before the first calculation, since it sets the factor that the
 * options then change and GatherInput passes on. Focus and key handling acts only on controls that
 * have a field kind.
 */
#include "core/ui/form1.hpp"

#include "core/estimate/field_rules.hpp"

#include <algorithm>

namespace velmuran {
namespace {

using form1::Control;
using form1::Menu;

// The element of a control array a control is, or -1.
template <typename Array>
int indexIn(const Array& elements, Control control)
{
    const auto found = std::find(elements.begin(), elements.end(), control);
    return found == elements.end() ? -1 : static_cast<int>(found - elements.begin());
}

std::optional<FieldKind> fieldKindOf(Control control) { return form1::RowOf(control).field; }

} // namespace

Form1::Form1(Form1View& view) : view_(view) {}

void Form1::Load() { geschlecht = MaleFactor; }

void Form1::Click(Control control)
{
    // Only options are acted on; a check box click changes nothing here, because GatherInput reads
    // the check states when the calculation runs.
    if (const int option = indexIn(form1::Option1, control); option >= 0)
        Option1_Click(option);
}

void Form1::Click(Menu entry)
{
    switch (entry) {
    case Menu::mn_berechnen:
        mn_berechnen_Click();
        break;
    case Menu::mn_ende:
        view_.EndProgram();
        break;
    case Menu::mn_info:
        view_.ShowInfo();
        break;
    default:
        // "Hilfe zum Programm" has no help to show: choosing it does nothing.
        break;
    }
}

void Form1::Option1_Click(int Index)
{
    if (Index == 0)
        geschlecht = MaleFactor;
    else if (Index == 1)
        geschlecht = FemaleFactor;
}

void Form1::GotFocus(Control control, FocusPeer peer)
{
    // Coming back from a menu or message box leaves the selection alone, since the peer is then
    // Elsewhere.
    if (CountsAsFocusMove(peer) && fieldKindOf(control))
        view_.SelectAll(control);
}

void Form1::LostFocus(Control control, FocusPeer peer)
{
    const auto kind = fieldKindOf(control);
    if (!CountsAsFocusMove(peer) || !kind)
        return;
    const std::u16string text = view_.Text(control);
    const std::u16string after = TextAfterLeaving(*kind, text);
    // An unchanged text is not written back, which spares the view a needless SetText call.
    if (after != text)
        view_.SetText(control, after);
}

std::optional<char16_t> Form1::KeyPress(Control control, char16_t keyAscii) const
{
    if (!fieldKindOf(control))
        return keyAscii;
    return FilterKeyPress(keyAscii);
}

std::optional<FieldEdit> Form1::Edit(Control field, std::u16string_view text, FieldSelection selection,
                                     const FieldInput& input) const
{
    // Only the numeric fields hold text the user edits.
    const auto kind = fieldKindOf(field);
    if (!kind)
        return std::nullopt;
    return EditField(*kind, text, selection, input);
}

EstimateInput Form1::GatherInput() const
{
    EstimateInput input;
    input.weightText = view_.Text(Control::Text1);
    // The check box and amount field of a drink share the index i, so the two control arrays must
    // keep the same order.
    for (std::size_t i = 0; i < DrinkCount; ++i) {
        input.checkStates[i] = view_.CheckStateOf(form1::Check1[i]);
        input.volumeTexts[i] = view_.Text(form1::Text2[i]);
    }
    input.ownStrengthText = view_.Text(Control::Text3);
    input.ownVolumeText = view_.Text(Control::Text4);
    input.geschlecht = geschlecht;
    return input;
}

void Form1::mn_berechnen_Click()
{
    const EstimateResult result = ComputeEstimate(GatherInput(), view_.DecimalSeparator());
    // A result without a body water value leaves the one from an earlier calculation standing; the
    // message is shown either way.
    if (result.koerperwasser)
        Koerperwasser = *result.koerperwasser;
    view_.ShowMessage(result.message);
}

} // namespace velmuran
