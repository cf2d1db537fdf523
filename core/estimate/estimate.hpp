#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmuran {

inline constexpr std::size_t DrinkCount = 5;

// A preset drink: its caption, the strength the estimate computes with, and the tooltip text.
// Beer computes with 5 although its tooltip says 5,3.
struct DrinkRow {
    std::u16string_view caption;
    double strength;
    std::u16string_view tooltip;
};

inline constexpr std::array<DrinkRow, DrinkCount> DrinkRows{{
    {u"Bier", 5, u"5,3 Prozent"},
    {u"Wein", 12, u"12 Prozent"},
    {u"Sekt", 11, u"11 Prozent"},
    {u"Likör", 25, u"25 Prozent"},
    {u"Schnaps", 32, u"32 Prozent"},
}};

// Gender factors: the share of body mass that takes up alcohol, as single floats.
inline constexpr float MaleFactor = 0.7F;
inline constexpr float FemaleFactor = 0.66F;

// A check box's state as the window reports it; only Checked counts a drink.
enum class CheckState : std::uint8_t { Unchecked = 0, Checked = 1, Greyed = 2 };

// Everything the estimate reads from the main window at the moment of the command.
struct EstimateInput {
    std::u16string weightText;
    std::array<CheckState, DrinkCount> checkStates{};
    std::array<std::u16string, DrinkCount> volumeTexts;
    std::u16string ownStrengthText;
    std::u16string ownVolumeText;
    float geschlecht = MaleFactor;
};

struct EstimateResult {
    std::u16string message;
    // The body water to store; empty when it could not be computed (the old value stays).
    std::optional<float> koerperwasser;
};

inline constexpr std::u16string_view ResultPrefix = u"Ihr Blutalkoholgehalt beträgt ";
inline constexpr std::u16string_view ResultSuffix = u" Promille !";
inline constexpr std::u16string_view WeightPrompt = u"Bitte geben Sie Ihr Gewicht in Kg ein.";

// The Widmark estimate without elimination: grams of alcohol ÷ (gender factor × body weight).
// decimalSeparator is the user's locale separator for the figure.
EstimateResult ComputeEstimate(const EstimateInput& input, std::u16string_view decimalSeparator);

} // namespace velmuran
