#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace velmuran {

// The eight numeric entry fields come in four kinds that differ only in these properties.
enum class FieldKind { Weight, PresetVolume, OwnStrength, OwnVolume };

struct FieldRule {
    FieldKind kind;
    std::u16string_view startText;
    int maxLength;
    std::u16string_view refillText;
    std::u16string_view tooltip; // empty: none
};

inline constexpr std::u16string_view LitreHint = u"1 Liter = 1000";

inline constexpr std::array<FieldRule, 4> FieldRules{{
    {FieldKind::Weight, u"75", 3, u"1", u""},
    {FieldKind::PresetVolume, u"0", 4, u"0", LitreHint},
    {FieldKind::OwnStrength, u"0", 2, u"0", u""},
    {FieldKind::OwnVolume, u"0", 4, u"0", LitreHint},
}};

constexpr const FieldRule& RuleFor(FieldKind kind)
{
    return FieldRules[static_cast<std::size_t>(kind)];
}

// Typed character codes: Backspace, the period and the digits pass; everything else becomes 0,
// which means nothing is inserted.
char16_t FilterKeyPress(char16_t keyAscii);

// Text arriving by paste or drop is taken only when it holds nothing but digits and periods,
// so it can never carry a sign, a comma or a letter past the typing rule.
bool IsAcceptedFieldText(std::u16string_view text);

// What a field holds after it is left: the refill text when it was left exactly empty.
std::u16string TextAfterLeaving(FieldKind kind, std::u16string_view text);

} // namespace velmuran
