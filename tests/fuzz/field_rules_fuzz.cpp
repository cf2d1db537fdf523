// The entry-field rules driven through a model of one field: start text, focus, typed key codes,
// pastes over any selection, and leaving the field, in any order. The model is the line edit's
// own editing (selection replaced, longest-text cut); the rules decide what gets in.
#include "core/estimate/field_rules.hpp"
#include "tests/fuzz/fuzz_support.hpp"
#include "core/numbers/number_reading.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

using namespace velmuran;
using velmuran::fuzz::Require;

constexpr char16_t Backspace = 8;

bool isNumberCharacter(char16_t c) { return (c >= u'0' && c <= u'9') || c == u'.'; }

bool onlyNumberCharacters(const std::u16string& text) { return std::all_of(text.begin(), text.end(), isNumberCharacter); }

struct Field {
    FieldKind kind;
    std::u16string text;
    std::size_t selStart = 0;
    std::size_t selLength = 0;

    [[nodiscard]] std::size_t maxLength() const { return static_cast<std::size_t>(RuleFor(kind).maxLength); }

    // Replaces the selection by as much of the insert as the longest-text limit leaves room for.
    void replaceSelection(const std::u16string& insert)
    {
        text.erase(selStart, selLength);
        const std::size_t room = maxLength() > text.size() ? maxLength() - text.size() : 0;
        const std::u16string taken = insert.substr(0, room);
        text.insert(selStart, taken);
        selStart += taken.size();
        selLength = 0;
    }

    void type(char16_t code)
    {
        const char16_t passed = FilterKeyPress(code);
        if (passed == 0)
            return;
        if (passed == Backspace) {
            if (selLength == 0 && selStart > 0) {
                --selStart;
                selLength = 1;
            }
            replaceSelection(u"");
            return;
        }
        // A typed character that does not fit is dropped whole, never half.
        if (text.size() - selLength < maxLength())
            replaceSelection(std::u16string(1, passed));
    }

    void paste(const std::u16string& pasted)
    {
        if (IsAcceptedFieldText(pasted))
            replaceSelection(pasted);
    }

    void enter()
    {
        // Selection start 0, length 16: the whole content of any of these fields.
        selStart = 0;
        selLength = std::min<std::size_t>(16, text.size());
    }

    void leave()
    {
        text = TextAfterLeaving(kind, text);
        selStart = std::min(selStart, text.size());
        selLength = 0;
    }

    void select(std::size_t start, std::size_t length)
    {
        selStart = std::min(start, text.size());
        selLength = std::min(length, text.size() - selStart);
    }
};

void requireReadable(const Field& field)
{
    Require(field.text.size() <= field.maxLength(), "a field never holds more than its longest text", field.text);
    Require(onlyNumberCharacters(field.text), "a field only ever holds digits and periods", field.text);
    const double value = ReadNumber(field.text);
    Require(value >= 0 && value < std::pow(10.0, static_cast<double>(field.maxLength())), "a field reads as a small non-negative number",
            field.text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider provider(data, size);
    const FieldKind kind =
        provider.PickValueInArray({FieldKind::Weight, FieldKind::PresetVolume, FieldKind::OwnStrength, FieldKind::OwnVolume});
    Field field{kind, std::u16string(RuleFor(kind).startText)};
    requireReadable(field);

    while (provider.remaining_bytes() > 0) {
        switch (provider.ConsumeIntegralInRange<int>(0, 4)) {
        case 0: {
            const auto code = provider.ConsumeIntegral<char16_t>();
            const bool passes = code == Backspace || isNumberCharacter(code);
            Require(FilterKeyPress(code) == (passes ? code : 0), "only Backspace, the period and digits pass",
                    std::u16string(1, code));
            field.type(code);
            break;
        }
        case 1: {
            const std::u16string pasted = fuzz::ConsumeText(provider);
            // The rules' whole say in a paste: the line edit inserts nothing the validator refuses,
            // so this is what keeps a refused paste from changing the field.
            Require(IsAcceptedFieldText(pasted) == onlyNumberCharacters(pasted), "a paste is taken exactly when it is digits and periods",
                    pasted);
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
