/*
 * Keeps one rule row for each kind of number field and answers the questions around it: which key
 * presses may insert something, which text passes, and what fills a field left empty.
 */
#include "field_rules.hpp"

#include <algorithm>

namespace velmuran {
namespace {

constexpr std::u16string_view LitreHint = u"1 Liter = 1000";

// RuleFor indexes this array by the enum's value, so the rows must stand in FieldKind's order.
constexpr std::array<FieldRule, 4> Rules{{
    {FieldKind::Weight, u"75", 3, u"1", u""},
    {FieldKind::PresetVolume, u"0", 4, u"0", LitreHint},
    {FieldKind::OwnStrength, u"0", 2, u"0", u""},
    {FieldKind::OwnVolume, u"0", 4, u"0", LitreHint},
}};

bool isNumberCharacter(char16_t c) { return (c >= u'0' && c <= u'9') || c == u'.'; }

} // namespace

const FieldRule& RuleFor(FieldKind kind)
{
    return Rules[static_cast<std::size_t>(kind)];
}

char16_t FilterKeyPress(char16_t keyAscii)
{
    constexpr char16_t Backspace = 8;
    return keyAscii == Backspace || isNumberCharacter(keyAscii) ? keyAscii : char16_t{0};
}

bool IsAcceptedFieldText(std::u16string_view text)
{
    // Empty text passes, and so does text with several points, such as "1.2.3".
    return std::all_of(text.begin(), text.end(), isNumberCharacter);
}

std::u16string TextAfterLeaving(FieldKind kind, std::u16string_view text)
{
    return std::u16string(text.empty() ? RuleFor(kind).refillText : text);
}

} // namespace velmuran
