// The page's way into the core: a few plain C functions over texts kept here in UTF-16, which
// the page's JavaScript (web/site/core.js) writes straight into the module's memory. No embind:
// its runtime would weigh more than the whole core.
#include "core/estimate/estimate.hpp"

#include <emscripten/emscripten.h>

#include <string>

namespace {

constexpr int DrinkCount = static_cast<int>(velmuran::DrinkCount);

// The texts of one estimate, numbered as velmuran_text() takes them.
enum Field : int { Weight = 0, FirstVolume = 1, OwnStrength = FirstVolume + DrinkCount, OwnVolume, DecimalSeparator };

velmuran::EstimateInput input;
std::u16string decimalSeparator = u",";
std::u16string message;

std::u16string* textOf(int field)
{
    if (field == Weight)
        return &input.weightText;
    if (field >= FirstVolume && field < FirstVolume + DrinkCount)
        return &input.volumeTexts[static_cast<std::size_t>(field - FirstVolume)];
    if (field == OwnStrength)
        return &input.ownStrengthText;
    if (field == OwnVolume)
        return &input.ownVolumeText;
    if (field == DecimalSeparator)
        return &decimalSeparator;
    return nullptr;
}

} // namespace

extern "C" {

// Makes a text `length` code units long and returns where the page writes them, or null for
// a field that does not exist.
EMSCRIPTEN_KEEPALIVE char16_t* velmuran_text(int field, int length)
{
    std::u16string* text = textOf(field);
    if (text == nullptr || length < 0)
        return nullptr;
    text->assign(static_cast<std::size_t>(length), u'\0');
    return text->data();
}

// A preset drink's check box: 0 unchecked, 1 checked, 2 greyed (velmuran::CheckState).
EMSCRIPTEN_KEEPALIVE void velmuran_check(int drink, int state)
{
    using velmuran::CheckState;
    if (drink < 0 || drink >= DrinkCount || state < static_cast<int>(CheckState::Unchecked) || state > static_cast<int>(CheckState::Greyed))
        return;
    input.checkStates[static_cast<std::size_t>(drink)] = static_cast<CheckState>(state);
}

EMSCRIPTEN_KEEPALIVE void velmuran_female(int female)
{
    input.geschlecht = female != 0 ? velmuran::FemaleFactor : velmuran::MaleFactor;
}

// Computes the estimate from what was set and returns the length of its message, which
// velmuran_message() then points at.
EMSCRIPTEN_KEEPALIVE int velmuran_estimate()
{
    message = velmuran::ComputeEstimate(input, decimalSeparator).message;
    return static_cast<int>(message.size());
}

EMSCRIPTEN_KEEPALIVE const char16_t* velmuran_message()
{
    return message.data();
}

} // extern "C"
