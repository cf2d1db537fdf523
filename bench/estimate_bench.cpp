/*
 * Times number reading, number formatting and the whole estimate, then sets the estimate against
 * two lower bounds that do the same arithmetic with the standard library. The estimate and both
 * bounds take their input from inputFor(), picked by the benchmark argument, so timings with the
 * same label are comparable. floorInputFor() turns that input into plain chars before the timed
 * loop, which keeps the conversion out of the measurement. The comparison holds only while
 * floorEstimate() follows the steps of ComputeEstimate().
 */
#include "core/estimate/estimate.hpp"
#include "core/numbers/number_format.hpp"
#include "core/numbers/number_reading.hpp"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace velmuran;

// The worked example: male, 75 kg, 500 ml beer, everything else "0".
EstimateInput workedExample()
{
    // With 75 × 0.7 = 52.5 as body water, the beer gives 0.8 × 500 × 5 / 100 / 52.5, about 0.38.
    return {u"75",
            {CheckState::Checked, CheckState::Unchecked, CheckState::Unchecked, CheckState::Unchecked,
             CheckState::Unchecked},
            {u"500", u"0", u"0", u"0", u"0"},
            u"0",
            u"0",
            MaleFactor};
}

// Every preset drink and the own drink chosen.
EstimateInput allSixDrinks()
{
    // The 40 is the own drink's strength and the 50 its volume. The six alcohol amounts add up to
    // 77.12, which over 52.5 gives about 1.47.
    return {u"75",
            {CheckState::Checked, CheckState::Checked, CheckState::Checked, CheckState::Checked, CheckState::Checked},
            {u"500", u"200", u"100", u"40", u"20"},
            u"40",
            u"50",
            MaleFactor};
}

EstimateInput inputFor(std::int64_t which) { return which == 0 ? workedExample() : allSixDrinks(); }
const char* labelFor(std::int64_t which) { return which == 0 ? "worked example" : "all six drinks"; }

// Cuts each UTF-16 unit to one char, which keeps its value only for ASCII, such as the digits and
// periods used here.
std::string narrow(std::u16string_view text) { return {text.begin(), text.end()}; }

void BM_ReadNumber(benchmark::State& state)
{
    static const std::array<std::u16string, 4> texts{u"75", u"500", u"0", u"0.5"};
    const std::u16string& text = texts[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) {
        std::u16string_view view = text;
        // Makes the compiler treat the view as unknown, so it can't work out the number once and
        // reuse it in later passes.
        benchmark::DoNotOptimize(view);
        benchmark::DoNotOptimize(ReadNumber(view));
    }
    state.SetLabel(narrow(text));
}
BENCHMARK(BM_ReadNumber)->DenseRange(0, 3);

void BM_FormatNumber(benchmark::State& state)
{
    double value = 0.38095238095238093;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(FormatNumber(value, u"0.00", u","));
    }
}
BENCHMARK(BM_FormatNumber);

void BM_ComputeEstimate(benchmark::State& state)
{
    const EstimateInput in = inputFor(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(&in);
        benchmark::DoNotOptimize(ComputeEstimate(in, u","));
    }
    state.SetLabel(labelFor(state.range(0)));
}
BENCHMARK(BM_ComputeEstimate)->Arg(0)->Arg(1);

// The floor: the same texts (as chars) read with std::from_chars, the same multiplications and
// divisions in the same order, and nothing else: no blanks to skip, no message to build.
struct FloorInput {
    std::string weight;
    std::array<std::string, DrinkCount> volumes;
    std::array<bool, DrinkCount> counted{};
    std::string ownStrength;
    std::string ownVolume;
    float geschlecht = 0;
};

FloorInput floorInputFor(std::int64_t which)
{
    const EstimateInput in = inputFor(which);
    FloorInput f;
    f.weight = narrow(in.weightText);
    for (std::size_t i = 0; i < DrinkCount; ++i) {
        f.volumes[i] = narrow(in.volumeTexts[i]);
        f.counted[i] = in.checkStates[i] == CheckState::Checked;
    }
    f.ownStrength = narrow(in.ownStrengthText);
    f.ownVolume = narrow(in.ownVolumeText);
    f.geschlecht = in.geschlecht;
    return f;
}

// Gives 0 when the text doesn't start with a number, since from_chars then leaves value untouched.
double parse(const std::string& text)
{
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

double floorEstimate(const FloorInput& f)
{
    // Rounded to float and widened again for the divisions, as ComputeEstimate() does; staying in
    // double could change the last digits.
    const auto water = static_cast<float>(static_cast<double>(f.geschlecht) * parse(f.weight));
    double sum = 0;
    for (std::size_t i = 0; i < DrinkCount; ++i) {
        if (f.counted[i])
            sum += 0.8 * parse(f.volumes[i]) * DrinkRows[i].strength / 100 / static_cast<double>(water);
    }
    // A string comparison, as in the estimate: "50" sorts after "0" and counts, while the worked
    // example's "0" is skipped.
    if (f.ownVolume > "0")
        sum += 0.8 * parse(f.ownVolume) * parse(f.ownStrength) / 100 / static_cast<double>(water);
    return sum;
}

void BM_Floor(benchmark::State& state)
{
    const FloorInput f = floorInputFor(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(&f);
        benchmark::DoNotOptimize(floorEstimate(f));
        benchmark::ClobberMemory();
    }
    state.SetLabel(labelFor(state.range(0)));
}
BENCHMARK(BM_Floor)->Arg(0)->Arg(1);

// The same floor plus the least that turns the sum into the message: std::to_chars with two
// decimals and one string holding the whole text.
void BM_FloorWithMessage(benchmark::State& state)
{
    const FloorInput f = floorInputFor(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(&f);
        std::array<char, 32> digits{};
        const auto [end, ec] =
            std::to_chars(digits.data(), digits.data() + digits.size(), floorEstimate(f), std::chars_format::fixed, 2);
        std::u16string message;
        // Room for as many digits as the buffer can hold, so the appends below need no second
        // allocation.
        message.reserve(ResultPrefix.size() + 32 + ResultSuffix.size());
        message += ResultPrefix;
        // to_chars writes no terminating zero, so end bounds the loop. The period becomes the
        // comma that ComputeEstimate() is given above: 0.38 turns into 0,38.
        for (const char* p = digits.data(); p != end; ++p)
            message += *p == '.' ? u',' : static_cast<char16_t>(*p);
        message += ResultSuffix;
        benchmark::DoNotOptimize(message);
    }
    state.SetLabel(labelFor(state.range(0)));
}
BENCHMARK(BM_FloorWithMessage)->Arg(0)->Arg(1);

} // namespace

BENCHMARK_MAIN();
