/*
 * Turns what reaches a numeric field into digits and periods that fit it, and keeps no state
 * between calls. Typed keys and insertions share one comma mapping and one character test, so they
 * accept the same digits and periods. ChangeBetween judges nothing; it only locates the changed
 * run.
 */
#include "core/estimate/field_rules.hpp"

#include <algorithm>

namespace velmuran {
namespace {

bool isNumberCharacter(char16_t c) { return (c >= u'0' && c <= u'9') || c == u'.'; }

// The decimal comma a German user types means the period that the number reading takes.
constexpr char16_t asPeriod(char16_t c) { return c == u',' ? u'.' : c; }

} // namespace

std::optional<char16_t> FilterKeyPress(char16_t keyAscii)
{
    constexpr char16_t Backspace = 8;
    const char16_t typed = asPeriod(keyAscii);
    if (typed == Backspace || isNumberCharacter(typed))
        return typed;
    return std::nullopt;
}

bool IsAcceptedFieldText(std::u16string_view text) { return std::all_of(text.begin(), text.end(), isNumberCharacter); }

std::optional<std::u16string> AcceptedInsertion(FieldKind kind, std::u16string_view inserted, std::size_t kept)
{
    std::u16string text(inserted);
    std::transform(text.begin(), text.end(), text.begin(), asPeriod);
    if (!IsAcceptedFieldText(text))
        return std::nullopt;
    const auto limit = static_cast<std::size_t>(RuleFor(kind).maxLength);
    // Text already over the limit leaves no room; a bare subtraction would wrap to a huge size.
    const std::size_t room = kept < limit ? limit - kept : 0;
    text.resize(std::min(text.size(), room));
    return text;
}

TextChange ChangeBetween(std::u16string_view before, std::u16string_view now, std::size_t cursor)
{
    cursor = std::min(cursor, now.size());
    std::size_t tail = 0;
    // The tail is matched first, so the caret decides between equal digits: "11" to "111" with
    // cursor 1 gives tail 2, head 0.
    while (tail < std::min(now.size() - cursor, before.size())
           && now[now.size() - 1 - tail] == before[before.size() - 1 - tail])
        ++tail;
    std::size_t head = 0;
    // Subtracting tail keeps both runs from overlapping in the shorter text.
    while (head < std::min(now.size(), before.size()) - tail && now[head] == before[head])
        ++head;
    return {head, tail};
}

std::u16string FromTouchKeypad(std::u16string_view typed, std::u16string_view decimalSeparator)
{
    // Without the emptiness test, empty input would match an empty separator and become a period.
    if (!decimalSeparator.empty() && typed == decimalSeparator)
        return u".";
    return std::u16string(typed);
}

std::u16string TextAfterLeaving(FieldKind kind, std::u16string_view text)
{
    return std::u16string(text.empty() ? RuleFor(kind).refillText : text);
}

} // namespace velmuran
