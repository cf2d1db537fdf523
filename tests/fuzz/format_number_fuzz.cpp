// FormatNumber with a fixed pattern over any double and 0 to 12 decimals: the digits are the
// correctly rounded ones that std::to_chars gives, with the separator in place of the period and
// no sign on a zero. Without a pattern: the plain digits std::to_chars gives in fixed notation,
// which read back as the same value.
#include "tests/fuzz/fuzz_support.hpp"
#include "core/numbers/number_format.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

using velmuran::fuzz::Require;

std::u16string reference(double value, int decimals, char16_t separator)
{
    std::string text(400 + static_cast<std::size_t>(decimals), '\0');
    const auto [end, ec] =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals);
    text.resize(static_cast<std::size_t>(end - text.data()));
    if (text.front() == '-' && text.find_first_not_of("0.", 1) == std::string::npos)
        text.erase(0, 1);
    std::u16string result;
    for (const char c : text)
        result += c == '.' ? separator : static_cast<char16_t>(c);
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider provider(data, size);
    const int decimals = provider.ConsumeIntegralInRange<int>(0, 12);
    const char16_t separator = provider.ConsumeBool() ? u',' : u'.';
    // Half the time a value near the figures people see, so ties and near-ties come up often.
    const double value = provider.ConsumeBool() ? provider.ConsumeFloatingPointInRange<double>(-1e4, 1e4)
                                                : provider.ConsumeFloatingPoint<double>();
    const std::u16string pattern =
        decimals == 0 ? u"0" : u"0." + std::u16string(static_cast<std::size_t>(decimals), u'0');

    const std::u16string text = velmuran::FormatNumber(value, pattern, std::u16string_view(&separator, 1));
    Require(text == reference(value, decimals, separator), "the figure holds the correctly rounded digits", text);

    if (std::isfinite(value)) {
        const std::u16string plain = velmuran::FormatNumber(value);
        const std::string narrow(plain.begin(), plain.end());
        Require(narrow.find_first_not_of("-0123456789.") == std::string::npos, "no exponent without a pattern", plain);
        double back = 0;
        std::from_chars(narrow.data(), narrow.data() + narrow.size(), back);
        Require(back == value, "the text without a pattern reads back as the same value", plain);
        std::string fixed(400, '\0');
        const auto [end, ec] =
            std::to_chars(fixed.data(), fixed.data() + fixed.size(), value, std::chars_format::fixed);
        fixed.resize(static_cast<std::size_t>(end - fixed.data()));
        Require(narrow == fixed, "the text without a pattern is to_chars' fixed notation", plain);
    }
    return 0;
}
