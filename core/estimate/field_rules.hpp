#pragma once

#include <array>
#include <cstddef>
#include <optional>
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

constexpr const FieldRule& RuleFor(FieldKind kind) { return FieldRules[static_cast<std::size_t>(kind)]; }

// Typed character codes: Backspace, the period and the digits pass; the comma passes as the
// period, since the figure is shown with a comma and German users type one: dropping it would
// turn "4,9" into 49. Everything else is refused (nothing), which means nothing is inserted.
std::optional<char16_t> FilterKeyPress(char16_t keyAscii);

// What the decimal key of a numeric keypad types, whatever its keyboard layout sends for it.
inline constexpr char16_t KeypadDecimalKey = u'.';

// Whether text holds nothing but digits and periods, so that it can never carry a sign, a comma
// or a letter past the typing rule.
bool IsAcceptedFieldText(std::u16string_view text);

// Text arriving in a field otherwise than by typing (paste, drop), in place of its selection:
// its commas become periods, as typed ones do; then it is refused whole (nothing) unless it holds
// only digits and periods, and cut from its end to what the field has room for. `kept` counts the characters of the
// field that stay: its text less the selection the insertion replaces. The check comes first, so "123abc" is refused
// rather than cut to a harmless "123".
std::optional<std::u16string> AcceptedInsertion(FieldKind kind, std::u16string_view inserted, std::size_t kept);

// Where a field's text changed when a toolkit reports only the text before and after (a validator,
// a phone keyboard composing a word): what stays is a run at the start and a run at the end that
// reaches no further left than the caret (`cursor`, in `now`); between them stands what was
// inserted, `now` from `head` to the `tail` before its end. Those `head + tail` characters are
// what is kept for AcceptedInsertion.
struct TextChange {
    std::size_t head;
    std::size_t tail;
};
TextChange ChangeBetween(std::u16string_view before, std::u16string_view now, std::size_t cursor);

// The decimal key of a touch keypad brings the separator of the device's region, and in some
// regions that is all the keypad has (iOS's decimal pad in German shows only ",", an Arabic one
// only "٫"). A field takes the period, so that key gives one: the text is the period when it
// is exactly the region's separator, and unchanged otherwise. Only a front end that knows the
// text came from a touch keypad asks.
std::u16string FromTouchKeypad(std::u16string_view typed, std::u16string_view decimalSeparator);

// What a field holds after it is left: the refill text when it was left exactly empty.
std::u16string TextAfterLeaving(FieldKind kind, std::u16string_view text);

} // namespace velmuran
