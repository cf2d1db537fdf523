/*
 * Decides which characters a numeric entry field takes in and what it holds when left, without
 * keeping state. Keys and insertions share one character test that looks at no neighbours, so
 * "1.2.3" passes; only AcceptedInsertion applies the length limit.
 */
#include "core/estimate/field_rules.hpp"

#include <algorithm>

namespace velmuran {
namespace {

bool isNumberCharacter(char16_t c) { return (c >= u'0' && c <= u'9') || c == u'.'; }

} // namespace

std::optional<char16_t> FilterKeyPress(char16_t keyAscii)
{
    constexpr char16_t Backspace = 8;
    if (keyAscii == Backspace || isNumberCharacter(keyAscii))
        return keyAscii;
    return std::nullopt;
}

bool IsAcceptedFieldText(std::u16string_view text) { return std::all_of(text.begin(), text.end(), isNumberCharacter); }

std::optional<std::u16string> AcceptedInsertion(FieldKind kind, std::u16string_view inserted, std::size_t kept)
{
    if (!IsAcceptedFieldText(inserted))
        return std::nullopt;
    const auto limit = static_cast<std::size_t>(RuleFor(kind).maxLength);
    // The comparison keeps the unsigned subtraction from wrapping when the kept text already
    // exceeds the limit.
    const std::size_t room = kept < limit ? limit - kept : 0;
    return std::u16string(inserted.substr(0, room));
}

TextChange ChangeBetween(std::u16string_view before, std::u16string_view now, std::size_t cursor)
{
    cursor = std::min(cursor, now.size());
    std::size_t tail = 0;
    // Bounding the tail by the caret settles repeated digits: "11" becoming "111" with the caret
    // at 1 gives tail 2, head 0.
    while (tail < std::min(now.size() - cursor, before.size())
           && now[now.size() - 1 - tail] == before[before.size() - 1 - tail])
        ++tail;
    std::size_t head = 0;
    // Subtracting the tail keeps both runs from overlapping in the shorter text.
    while (head < std::min(now.size(), before.size()) - tail && now[head] == before[head])
        ++head;
    return {head, tail};
}

std::u16string FromTouchKeypad(std::u16string_view typed, std::u16string_view decimalSeparator)
{
    if (!decimalSeparator.empty() && typed == decimalSeparator)
        return u".";
    return std::u16string(typed);
}

std::u16string TextAfterLeaving(FieldKind kind, std::u16string_view text)
{
    // An emptied Weight field becomes "1", not its starting "75".
    return std::u16string(text.empty() ? RuleFor(kind).refillText : text);
}

} // namespace velmuran
