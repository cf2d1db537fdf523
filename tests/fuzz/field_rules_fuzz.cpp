// The entry-field rules driven through one field: start text, focus, typed key codes, pastes over
// any selection, changes a toolkit made itself, and leaving the field, in any order. The core's
// edit operation decides every edit: a paste is checked whole before it is cut to the room left.
#include "core/estimate/field_edit.hpp"
#include "core/estimate/field_rules.hpp"
#include "tests/fuzz/fuzz_support.hpp"
#include "core/numbers/number_reading.hpp"
#include "tests/support/field_model.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace {

using namespace velmuran;
using velmuran::fuzz::Require;

constexpr char16_t Backspace = 8;

bool isNumberCharacter(char16_t c) { return (c >= u'0' && c <= u'9') || c == u'.'; }

bool onlyNumberCharacters(const std::u16string& text)
{
    return std::all_of(text.begin(), text.end(), isNumberCharacter);
}

// A field edited as the core's one edit operation decides.
struct Field : velmuran::testing::FieldModel {
    void type(char16_t code) { input(TypedText{{&code, 1}}); }

    void paste(const std::u16string& pasted) { input(InsertedText{pasted}); }

    // A toolkit that changed the text itself (a validator, a phone keyboard composing): the core
    // judges the change after the fact.
    void change(const std::u16string& now, std::size_t cursor) { input(ChangedText{now, cursor}); }

    void enter()
    {
        // Selection start 0, length 16: the whole content of any of these fields.
        select(0, 16);
    }

    void leave()
    {
        text = TextAfterLeaving(kind, text);
        selStart = std::min(selStart, text.size());
        selLength = 0;
    }
};

void requireReadable(const Field& field)
{
    Require(field.text.size() <= field.maxLength(), "a field never holds more than its longest text", field.text);
    Require(onlyNumberCharacters(field.text), "a field only ever holds digits and periods", field.text);
    const double value = ReadNumber(field.text);
    Require(value >= 0 && value < std::pow(10.0, static_cast<double>(field.maxLength())),
            "a field reads as a small non-negative number", field.text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider provider(data, size);
    const FieldKind kind = provider.PickValueInArray(
        {FieldKind::Weight, FieldKind::PresetVolume, FieldKind::OwnStrength, FieldKind::OwnVolume});
    Field field{{kind, std::u16string(RuleFor(kind).startText)}};
    requireReadable(field);

    while (provider.remaining_bytes() > 0) {
        switch (provider.ConsumeIntegralInRange<int>(0, 5)) {
        case 0: {
            const auto code = provider.ConsumeIntegral<char16_t>();
            const bool passes = code == Backspace || isNumberCharacter(code);
            const std::optional<char16_t> let = code == u',' ? std::optional<char16_t>(u'.')
                                                : passes     ? std::optional<char16_t>(code)
                                                             : std::nullopt;
            Require(FilterKeyPress(code) == let, "only Backspace, the period and digits pass, the comma as the period",
                    std::u16string(1, code));
            field.type(code);
            break;
        }
        case 1: {
            const std::u16string pasted = fuzz::ConsumeText(provider);
            // The rules' whole say in a paste: the line edit inserts nothing the validator refuses,
            // so this is what keeps a refused paste from changing the field.
            std::u16string asPeriods = pasted;
            std::replace(asPeriods.begin(), asPeriods.end(), u',', u'.');
            Require(AcceptedInsertion(kind, pasted, 0).has_value() == onlyNumberCharacters(asPeriods),
                    "a paste is taken exactly when it is digits, periods and commas", pasted);
            field.paste(pasted);
            break;
        }
        case 2:
            field.enter();
            break;
        case 3: {
            const std::u16string before = field.text;
            field.leave();
            Require(!field.text.empty(), "a field left empty is refilled");
            Require(before.empty() ? field.text == RuleFor(field.kind).refillText : field.text == before,
                    "only an exactly empty field is refilled", before);
            break;
        }
        case 4: {
            const std::u16string now = fuzz::ConsumeText(provider);
            field.change(now, provider.ConsumeIntegralInRange<std::size_t>(0, 8));
            break;
        }
        default: {
            const auto start = provider.ConsumeIntegralInRange<std::size_t>(0, 8);
            field.select(start, provider.ConsumeIntegralInRange<std::size_t>(0, 8));
            break;
        }
        }
        requireReadable(field);
    }
    return 0;
}
