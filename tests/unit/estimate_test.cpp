/*
 * Checks ComputeEstimate from the form's texts to the finished message. A drink's share is 0.8 ×
 * volume × strength ÷ 100 ÷ body water, where body water is the gender factor times the weight,
 * and the shares are added up. A table pairs one changed start input with the whole message it
 * must give, and a parameterised test runs through it. Separate tests cover the separator, the
 * stored body water, a change of gender and the sign of zero.
 */
#include "core/estimate/estimate.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace velmuran {
namespace {

constexpr float Male = 0.7F;
constexpr float Female = 0.66F;

// The window's start state: male, 75 kg, every amount "0", nothing ticked.
EstimateInput startInput()
{
    // The check states are left at the struct's own defaults. UncheckedVolumeIgnored relies on
    // those being unchecked: 9999 in a ticked row would not give 0,00.
    EstimateInput in;
    in.weightText = u"75";
    in.volumeTexts = {u"0", u"0", u"0", u"0", u"0"};
    in.ownStrengthText = u"0";
    in.ownVolumeText = u"0";
    in.geschlecht = Male;
    return in;
}

// The message's words written out: the one place the tests pin them. Every other test builds the
// message from the core's text (tests/support/estimate_message.hpp).
std::u16string figure(const std::u16string& text) { return u"Ihr Blutalkoholgehalt beträgt " + text + u" Promille !"; }

// The name also becomes the last part of the GoogleTest name, so it must be unique in the table
// and made of letters, digits or underscores.
struct EstimateCase {
    const char* name;
    EstimateInput input;
    std::u16string expectedMessage;
};

// Changes a fresh copy of the start input, so a case states just what differs and cannot affect
// its neighbours. The lambdas convert to this plain function pointer because they capture nothing.
EstimateInput with(void (*change)(EstimateInput&))
{
    auto in = startInput();
    change(in);
    return in;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EstimateCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const EstimateCase& c, std::ostream* os) { *os << c.name; }

class EstimateTable : public ::testing::TestWithParam<EstimateCase> {};

TEST_P(EstimateTable, ShowsTheExpectedMessage)
{
    EXPECT_EQ(ComputeEstimate(GetParam().input, u",").message, GetParam().expectedMessage);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EstimateTable,
    ::testing::Values(
        EstimateCase{"Start", startInput(), figure(u"0,00")},
        // 0.8 × 500 × 5 ÷ 100 ÷ 52.5 = 0.3809…; with the tooltip's 5.3 it would be 0,40.
        EstimateCase{"BeerWorkedExample", with([](EstimateInput& in) {
                         in.checkStates[0] = CheckState::Checked;
                         in.volumeTexts[0] = u"500";
                     }),
                     figure(u"0,38")},
        EstimateCase{"FemaleWine", with([](EstimateInput& in) {
                         in.geschlecht = Female;
                         in.weightText = u"60";
                         in.checkStates[1] = CheckState::Checked;
                         in.volumeTexts[1] = u"200";
                     }),
                     figure(u"0,48")},
        EstimateCase{"GreyedIsNotCounted", with([](EstimateInput& in) {
                         in.checkStates[0] = CheckState::Greyed;
                         in.volumeTexts[0] = u"500";
                     }),
                     figure(u"0,00")},
        EstimateCase{"UncheckedVolumeIgnored", with([](EstimateInput& in) { in.volumeTexts[4] = u"9999"; }),
                     figure(u"0,00")},
        // 0.8 × 100 × (5 + 12 + 11 + 25 + 32 + 40) ÷ 100 ÷ 52.5 = 1.9047…
        EstimateCase{"AllSixDrinks", with([](EstimateInput& in) {
                         in.checkStates = {CheckState::Checked, CheckState::Checked, CheckState::Checked,
                                           CheckState::Checked, CheckState::Checked};
                         in.volumeTexts = {u"100", u"100", u"100", u"100", u"100"};
                         in.ownStrengthText = u"40";
                         in.ownVolumeText = u"100";
                     }),
                     figure(u"1,90")},
        // Own drink at 1 kg (W = 0.7): 0.8 × 0.5 × 40 ÷ 100 ÷ 0.7 = 0.2285…
        EstimateCase{"OwnDrinkLeadingPeriodNotCounted", with([](EstimateInput& in) {
                         // The low weight makes a small drink visible. At 75 kg the share would be
                         // 0.16 ÷ 52.5 = 0.003, shown as 0,00 whether or not it was counted.
                         in.weightText = u"1";
                         in.ownStrengthText = u"40";
                         in.ownVolumeText = u".5";
                     }),
                     figure(u"0,00")},
        EstimateCase{"OwnDrinkZeroPointFiveCounted", with([](EstimateInput& in) {
                         in.weightText = u"1";
                         in.ownStrengthText = u"40";
                         // Unlike .5 above, this spelling of the same volume counts: what matters
                         // is how the text is written. The result also pins rounding, as 0.2285…
                         // cut off after two places would be 0,22.
                         in.ownVolumeText = u"0.5";
                     }),
                     figure(u"0,23")},
        EstimateCase{"OwnDrinkEmptyVolumeNotCounted", with([](EstimateInput& in) {
                         // With zero weight a counted drink would bring up the request for the
                         // weight, so the plain 0,00 proves that an empty volume counts as no
                         // drink.
                         in.weightText = u"0";
                         in.ownStrengthText = u"40";
                         in.ownVolumeText = u"";
                     }),
                     figure(u"0,00")},
        EstimateCase{"ChosenDrinkWithZeroVolume",
                     with([](EstimateInput& in) { in.checkStates[2] = CheckState::Checked; }), figure(u"0,00")},
        EstimateCase{"BlanksInsideVolume", with([](EstimateInput& in) {
                         in.checkStates[0] = CheckState::Checked;
                         // The blank is skipped in reading, so this is 500. Reading that stopped
                         // at the blank would take 5 and show 0,00.
                         in.volumeTexts[0] = u"5 00";
                     }),
                     figure(u"0,38")},
        // Without a body weight there is no figure to give, only the request for one.
        EstimateCase{"WeightZeroNoDrink", with([](EstimateInput& in) { in.weightText = u"0"; }), figure(u"0,00")},
        EstimateCase{"WeightZeroWithDrink", with([](EstimateInput& in) {
                         in.weightText = u"0";
                         in.checkStates[0] = CheckState::Checked;
                         in.volumeTexts[0] = u"500";
                     }),
                     u"Bitte geben Sie Ihr Gewicht in Kg ein."},
        EstimateCase{"WeightZeroDrinkOfZeroVolume", with([](EstimateInput& in) {
                         in.weightText = u"0";
                         // The volume stays at 0: a ticked box alone makes this a chosen drink,
                         // and that is enough to ask for the weight.
                         in.checkStates[3] = CheckState::Checked;
                     }),
                     u"Bitte geben Sie Ihr Gewicht in Kg ein."},
        EstimateCase{"WeightEmptyWithDrink", with([](EstimateInput& in) {
                         in.weightText = u"";
                         in.checkStates[1] = CheckState::Checked;
                         in.volumeTexts[1] = u"200";
                     }),
                     u"Bitte geben Sie Ihr Gewicht in Kg ein."},
        EstimateCase{"WeightLonePeriodWithOwnDrink", with([](EstimateInput& in) {
                         in.weightText = u".";
                         in.ownStrengthText = u"40";
                         // Zero in value, yet it counts as an own drink, unlike the empty text
                         // above, so the request appears rather than 0,00.
                         in.ownVolumeText = u"00";
                     }),
                     u"Bitte geben Sie Ihr Gewicht in Kg ein."},
        EstimateCase{"NegativeWeightWithDrink", with([](EstimateInput& in) {
                         // Dividing by a body water of −52.5 would give a finite −0.38, so looking
                         // for infinity or NaN alone would not catch this case.
                         in.weightText = u"-75";
                         in.checkStates[0] = CheckState::Checked;
                         in.volumeTexts[0] = u"500";
                     }),
                     u"Bitte geben Sie Ihr Gewicht in Kg ein."},
        EstimateCase{"WeightBeyondSingleFloatNoDrink", with([](EstimateInput& in) { in.weightText = u"1e39"; }),
                     figure(u"0,00")},
        EstimateCase{"WeightBeyondSingleFloatWithDrink", with([](EstimateInput& in) {
                         // 1e39 fits a double but not a float, whose largest value is about
                         // 3.4e38, so the body water is out of range.
                         in.weightText = u"1e39";
                         in.checkStates[0] = CheckState::Checked;
                         in.volumeTexts[0] = u"500";
                     }),
                     u"Bitte geben Sie Ihr Gewicht in Kg ein."},
        EstimateCase{"VolumeOverflow", with([](EstimateInput& in) {
                         in.checkStates[0] = CheckState::Checked;
                         // The text itself is a finite double, but 0.8 × 1e308 × 5 passes the
                         // limit of about 1.8e308 before the division by 100. Dividing first would
                         // keep the share finite, near 7.6e304, and change the message.
                         in.volumeTexts[0] = u"1e308";
                         in.checkStates[1] = CheckState::Checked;
                         in.volumeTexts[1] = u"100";
                     }),
                     u"Bitte geben Sie Ihr Gewicht in Kg ein."},
        EstimateCase{"SumOverflow", with([](EstimateInput& in) {
                         // Each share is finite (about 8.6e307 and 1.1e308); their sum is not.
                         in.weightText = u".01";
                         in.checkStates[0] = CheckState::Checked;
                         in.volumeTexts[0] = u"1.5e307";
                         in.ownStrengthText = u"1";
                         in.ownVolumeText = u"1e308";
                     }),
                     u"Bitte geben Sie Ihr Gewicht in Kg ein."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Estimate, FigureUsesTheGivenSeparator)
{
    auto in = startInput();
    in.checkStates[0] = CheckState::Checked;
    in.volumeTexts[0] = u"500";
    EXPECT_EQ(ComputeEstimate(in, u".").message, figure(u"0.38"));
}

TEST(Estimate, BodyWaterIsSingleFloatProductAndKeptOnFailure)
{
    auto in = startInput();
    in.geschlecht = Female;
    in.weightText = u"60";
    EXPECT_EQ(ComputeEstimate(in, u",").koerperwasser, 0.66F * 60.0F);
    // Both lines must hold: the product of two floats is exact in double, so rounding it to float
    // once gives the same value as multiplying in float.
    EXPECT_EQ(ComputeEstimate(in, u",").koerperwasser, static_cast<float>(static_cast<double>(0.66F) * 60.0));

    in.weightText = u"0";
    in.checkStates[0] = CheckState::Checked;
    EXPECT_EQ(ComputeEstimate(in, u",").koerperwasser, 0.0F) << "a zero body water is still stored";

    in.weightText = u"1e39";
    EXPECT_FALSE(ComputeEstimate(in, u",").koerperwasser.has_value()) << "an overflowing body water is not stored";
}

TEST(Estimate, GenderChangesTheFigureThroughBodyWater)
{
    auto in = startInput();
    in.checkStates[0] = CheckState::Checked;
    in.volumeTexts[0] = u"500";
    const auto male = ComputeEstimate(in, u",").message;
    in.geschlecht = Female;
    // 20 ÷ (0.66 × 75) = 0.404…, against 20 ÷ 52.5 for the male factor. Setting the factor back
    // must restore the first message.
    EXPECT_EQ(ComputeEstimate(in, u",").message, figure(u"0,40"));
    in.geschlecht = Male;
    EXPECT_EQ(ComputeEstimate(in, u",").message, male);
}

TEST(Estimate, NeverShowsNegativeZero)
{
    auto in = startInput();
    // The share is 0.8 × 1 × −1 ÷ 100 ÷ 52.5 = −0.00015…, which rounds to zero at two places and
    // must lose its minus sign too.
    in.ownStrengthText = u"-1";
    in.ownVolumeText = u"1";
    EXPECT_EQ(ComputeEstimate(in, u",").message, figure(u"0,00"));
}

} // namespace
} // namespace velmuran
