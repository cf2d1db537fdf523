// ComputeEstimate over any input record: texts of any length and content, any check state,
// any gender factor (NaN, infinities and negatives included), either decimal separator.
#include "core/estimate/estimate.hpp"
#include "tests/fuzz/fuzz_support.hpp"
#include "core/numbers/number_reading.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace velmuran;
using velmuran::fuzz::Require;

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The figure between the fixed prefix and suffix, or nothing when the message has another shape.
std::optional<std::u16string> figureOf(const std::u16string& message)
{
    // Without this length check the subtraction below could wrap around, and a short message could
    // match with prefix and suffix overlapping.
    if (message.size() < ResultPrefix.size() + ResultSuffix.size())
        return std::nullopt;
    const std::u16string_view view(message);
    if (view.substr(0, ResultPrefix.size()) != ResultPrefix
        || view.substr(view.size() - ResultSuffix.size()) != ResultSuffix)
        return std::nullopt;
    return message.substr(ResultPrefix.size(), message.size() - ResultPrefix.size() - ResultSuffix.size());
}

// "-"?, one or more digits, the separator, exactly two digits.
bool isTwoDecimalFigure(const std::u16string& figure, char16_t separator)
{
    // Four characters is the shortest figure after the sign: one digit, the separator and two
    // decimals. "-0,50" has five with `start` at 1, and its separator sits at index 2, three from
    // the end.
    const std::size_t start = !figure.empty() && figure[0] == u'-' ? 1 : 0;
    if (figure.size() < start + 4 || figure[figure.size() - 3] != separator)
        return false;
    for (std::size_t i = start; i < figure.size(); ++i) {
        if (i != figure.size() - 3 && !isDigit(figure[i]))
            return false;
    }
    return true;
}

// Compares text, not numbers: "5", "00" and "0,5" sort after "0" and count, while an empty text,
// "0" and "-5" do not.
bool countsOwnDrink(const EstimateInput& in) { return std::u16string_view(in.ownVolumeText) > u"0"; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider provider(data, size);
    EstimateInput in;
    in.geschlecht = provider.ConsumeFloatingPoint<float>();
    // Any byte becomes a state, including values that name none; the checks below count a drink
    // only when its state equals `Checked`.
    std::generate(in.checkStates.begin(), in.checkStates.end(),
                  [&] { return static_cast<CheckState>(provider.ConsumeIntegral<std::uint8_t>()); });
    in.weightText = fuzz::ConsumeText(provider);
    std::generate(in.volumeTexts.begin(), in.volumeTexts.end(), [&] { return fuzz::ConsumeText(provider); });
    in.ownStrengthText = fuzz::ConsumeText(provider);
    in.ownVolumeText = fuzz::ConsumeText(provider);
    const char16_t separator = provider.ConsumeBool() ? u',' : u'.';

    const EstimateResult result = ComputeEstimate(in, std::u16string_view(&separator, 1));
    const std::u16string& message = result.message;

    // Body water: the single-float product, stored whenever it is an ordinary number.
    const double water = static_cast<double>(in.geschlecht) * ReadNumber(in.weightText);
    // The product is taken in double so that a float overflow can be told apart: 1e30 times 1e10
    // is finite here but above FLT_MAX, so no body water may be stored for it.
    if (result.koerperwasser) {
        Require(std::isfinite(*result.koerperwasser), "a stored body water is finite");
        Require(*result.koerperwasser == static_cast<float>(water), "body water is geschlecht × weight as a float");
    } else {
        Require(!std::isfinite(water) || std::fabs(water) > FLT_MAX, "an ordinary body water is stored");
    }

    bool anyCounted = countsOwnDrink(in);
    // A claim about the sign needs each counted amount to be 0 or more, and for the own drink both
    // volume and strength. A volume of -5 in an unchecked row changes nothing. NaN fails `>= 0` as
    // well, so it also withdraws the claim.
    bool nothingNegative =
        !countsOwnDrink(in) || (ReadNumber(in.ownVolumeText) >= 0 && ReadNumber(in.ownStrengthText) >= 0);
    for (std::size_t i = 0; i < DrinkCount; ++i) {
        if (in.checkStates[i] == CheckState::Checked) {
            anyCounted = true;
            nothingNegative = nothingNegative && ReadNumber(in.volumeTexts[i]) >= 0;
        }
    }

    // Checked in one direction only: a counted drink does not have to lead to the prompt. The
    // prompt holds no figure, so the run ends here.
    if (message == WeightPrompt) {
        Require(anyCounted, "the weight prompt only comes with a counted drink", in.weightText);
        return 0;
    }

    const auto figure = figureOf(message);
    // Has to come before the checks below, which all dereference `figure`.
    Require(figure.has_value(), "a message is the result text or the weight prompt", message);
    Require(isTwoDecimalFigure(*figure, separator), "the figure has digits, the separator and two decimals", message);
    // "-0,00" fails because it holds nothing but sign, zeros and separator; "-0,01" passes through
    // its 1, and "0,00" because it has no sign.
    Require(figure->find_first_not_of(u"-0,.") != std::u16string::npos || (*figure)[0] != u'-', "never a negative zero",
            message);
    if (nothingNegative)
        Require((*figure)[0] != u'-', "no negative figure when every counted amount reads as 0 or more", message);
    // With nothing counted the figure must be zero whatever the weight and the factor are, even
    // when no body water was stored.
    if (!anyCounted)
        Require(*figure == std::u16string(u"0") + separator + u"00", "no counted drink gives 0,00", message);
    else
        Require(result.koerperwasser && *result.koerperwasser > 0, "a figure for a counted drink needs a body water",
                message);

    // The separator is the only thing the locale changes.
    const char16_t other = separator == u',' ? u'.' : u',';
    // The separator is the third character from the figure's end: in "12,34" that is index 2,
    // counted from the end of the prefix. Swapping that one character and comparing whole messages
    // also catches a second run on the same input that gives another figure.
    std::u16string expected = message;
    expected[ResultPrefix.size() + figure->size() - 3] = other;
    Require(ComputeEstimate(in, std::u16string_view(&other, 1)).message == expected,
            "only the separator follows the locale", message);
    return 0;
}
