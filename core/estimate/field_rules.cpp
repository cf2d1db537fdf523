#include "core/estimate/field_rules.hpp"

#include <algorithm>

namespace velmuran {
namespace {

bool isNumberCharacter(char16_t c) { return (c >= u'0' && c <= u'9') || c == u'.'; }

} // namespace

char16_t FilterKeyPress(char16_t keyAscii)
{
    constexpr char16_t Backspace = 8;
    return keyAscii == Backspace || isNumberCharacter(keyAscii) ? keyAscii : char16_t{0};
}

bool IsAcceptedFieldText(std::u16string_view text)
{
    return std::all_of(text.begin(), text.end(), isNumberCharacter);
}

std::u16string TextAfterLeaving(FieldKind kind, std::u16string_view text)
{
    return std::u16string(text.empty() ? RuleFor(kind).refillText : text);
}

} // namespace velmuran
