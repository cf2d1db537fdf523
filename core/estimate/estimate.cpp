#include "core/estimate/estimate.hpp"

#include "core/numbers/number_format.hpp"
#include "core/numbers/number_reading.hpp"

#include <cfloat>
#include <cmath>

namespace velmuran {
namespace {

constexpr double GramsPerMillilitre = 0.8;
constexpr double Percent = 100;

// Doubles below this round to a finite single float; from here on the rounding gives infinity.
constexpr double FloatOverflowThreshold = static_cast<double>(FLT_MAX) + 0x1p103;

// A statement's result is stored only when it is an ordinary number: a division by zero,
// 0 ÷ 0 or an overflow leaves nothing.
std::optional<double> checked(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

// One drink's share in per mille, multiplied and divided strictly left to right.
// Without a positive body water there is no meaningful figure, only a failure.
std::optional<double> contribution(double volume, double strength, std::optional<float> bodyWater)
{
    if (!bodyWater || !(*bodyWater > 0.0F))
        return std::nullopt;
    return checked(GramsPerMillilitre * volume * strength / Percent / static_cast<double>(*bodyWater));
}

} // namespace

EstimateResult ComputeEstimate(const EstimateInput& input, std::u16string_view decimalSeparator)
{
    EstimateResult result;

    // 1. Body water, computed in double and rounded to a single float.
    const double water = static_cast<double>(input.geschlecht) * ReadNumber(input.weightText);
    if (std::isfinite(water) && std::fabs(water) < FloatOverflowThreshold)
        result.koerperwasser = static_cast<float>(water);

    // 2./3. Each counted drink must yield a figure; one that cannot means no estimate at all.
    bool failed = false;
    double ergebnis = 0;
    const auto add = [&](std::optional<double> slot) {
        if (slot)
            ergebnis += *slot;
        else
            failed = true;
    };

    for (std::size_t i = 0; i < DrinkCount; ++i) {
        if (input.checkStates[i] != CheckState::Checked)
            continue;
        add(contribution(ReadNumber(input.volumeTexts[i]), DrinkRows[i].strength, result.koerperwasser));
    }

    // The own drink counts when its volume text sorts after "0" code unit by code unit:
    // '.5' does not, '0.5' and '00' do.
    if (std::u16string_view(input.ownVolumeText) > u"0")
        add(contribution(ReadNumber(input.ownVolumeText), ReadNumber(input.ownStrengthText), result.koerperwasser));

    // 4. A sum that overflows is no figure either.
    if (failed || !std::isfinite(ergebnis)) {
        result.message = WeightPrompt;
        return result;
    }

    // 5./6.
    const std::u16string figure = FormatNumber(ergebnis, u"0.00", decimalSeparator);
    result.message.reserve(ResultPrefix.size() + figure.size() + ResultSuffix.size());
    result.message.append(ResultPrefix).append(figure).append(ResultSuffix);
    return result;
}

} // namespace velmuran
