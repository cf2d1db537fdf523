#include "core/numbers/number_format.hpp"

#include <fmt/compile.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>

namespace velmuran {
namespace {

// Number of decimals a pattern asks for; only "0" and "0.0…0" are meaningful here.
int decimalsOf(std::u16string_view pattern)
{
    if (pattern == u"0")
        return 0;
    const bool zerosAfterPoint = std::all_of(pattern.begin() + std::min<std::size_t>(2, pattern.size()), pattern.end(),
                                             [](char16_t c) { return c == u'0'; });
    if (pattern.size() < 3 || pattern[0] != u'0' || pattern[1] != u'.' || !zerosAfterPoint)
        throw std::invalid_argument("unsupported number pattern");
    return static_cast<int>(pattern.size() - 2);
}

std::u16string widen(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

// Rounds |value| × 10^decimals to an integer when that is safe without exact decimal arithmetic:
// below 2^31 the product is off by at most 2^-22, so a fraction clearly away from one half
// rounds the way the exact value does. Near a tie, for large values, NaN and infinity this
// gives nothing, and fmt works out the correctly rounded digits.
std::optional<std::uint64_t> roundedScaled(double magnitude, std::size_t decimals)
{
    constexpr std::array<double, 9> Scales{1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    constexpr double Limit = 2147483648.0;
    constexpr double TieGuard = 1e-6;
    if (decimals >= Scales.size())
        return std::nullopt;
    const double scaled = magnitude * Scales[decimals];
    if (!(scaled < Limit))
        return std::nullopt;
    // Truncation is the floor here: the value is not negative and fits.
    const auto whole = static_cast<std::uint64_t>(scaled);
    const double fraction = scaled - static_cast<double>(whole);
    if (std::fabs(fraction - 0.5) <= TieGuard)
        return std::nullopt;
    return whole + (fraction > 0.5 ? 1U : 0U);
}

// The text of scaled ÷ 10^decimals: at least one integer digit, the separator, the decimals.
std::u16string fixedFromScaled(std::uint64_t scaled, bool negative, std::size_t decimals, std::u16string_view separator)
{
    // Digits from the right, zero-padded to one more than the decimals.
    std::array<char16_t, 24> digits{};
    auto first = digits.end();
    std::uint64_t rest = scaled;
    for (std::size_t written = 0; rest != 0 || written <= decimals; ++written) {
        *--first = static_cast<char16_t>(u'0' + rest % 10);
        rest /= 10;
    }
    const auto point = digits.end() - static_cast<std::ptrdiff_t>(decimals);

    std::u16string result;
    result.reserve(1 + static_cast<std::size_t>(digits.end() - first) + separator.size());
    // A figure that rounds to zero carries no sign.
    if (negative && scaled != 0)
        result += u'-';
    result.append(first, point);
    if (decimals > 0)
        result.append(separator).append(point, digits.end());
    return result;
}

// "1.25e-07" as "0.000000125", "-4e+06" as "-4000000"; a text without an exponent as it is.
std::string positional(std::string_view text)
{
    const auto marker = text.find('e');
    if (marker == std::string_view::npos)
        return std::string(text);
    int exponent = 0;
    std::from_chars(text.data() + marker + (text[marker + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    std::string_view mantissa = text.substr(0, marker);
    std::string result;
    if (mantissa.front() == '-') {
        result += '-';
        mantissa.remove_prefix(1);
    }
    std::string digits;
    std::copy_if(mantissa.begin(), mantissa.end(), std::back_inserter(digits), [](char c) { return c != '.'; });
    // The mantissa has one digit before its point: that many digits stand before the new one.
    const long integerDigits = exponent + 1L;
    const auto count = static_cast<long>(digits.size());
    if (integerDigits <= 0)
        result.append("0.").append(static_cast<std::size_t>(-integerDigits), '0').append(digits);
    else if (integerDigits >= count)
        result.append(digits).append(static_cast<std::size_t>(integerDigits - count), '0');
    else
        result.append(digits, 0, static_cast<std::size_t>(integerDigits))
            .append(".")
            .append(digits, static_cast<std::size_t>(integerDigits));
    return result;
}

// Kept out of line: a page compiles each function of its module on the first call, and an
// everyday figure never comes here, so the first estimate need not wait for fmt's float writer.
[[gnu::noinline]] std::u16string exactlyRounded(double value, int decimals, std::u16string_view decimalSeparator)
{
    // The exactly rounded digits of the binary value. The buffer's own room covers the usual
    // patterns without touching the heap. A format compiled at build time instantiates only the
    // double path, not every argument type fmt knows: a third of the web module less.
    fmt::memory_buffer buffer;
    fmt::format_to(std::back_inserter(buffer), FMT_COMPILE("{:.{}f}"), value, decimals);
    const std::string_view text(buffer.data(), buffer.size());

    // -0.004 rounds to "-0.00": a sign on zero means nothing to a reader, so drop it.
    const bool negativeZero =
        !text.empty() && text.front() == '-' && text.find_first_not_of("0.", 1) == std::string_view::npos;

    std::u16string result;
    result.reserve(text.size() + decimalSeparator.size());
    for (const char c : negativeZero ? text.substr(1) : text) {
        if (c == '.')
            result += decimalSeparator;
        else
            result += static_cast<char16_t>(c);
    }
    return result;
}

} // namespace

std::u16string FormatNumber(double value, std::u16string_view pattern, std::u16string_view decimalSeparator)
{
    const int decimals = decimalsOf(pattern);
    if (const auto scaled = roundedScaled(std::fabs(value), static_cast<std::size_t>(decimals)))
        return fixedFromScaled(*scaled, std::signbit(value), static_cast<std::size_t>(decimals), decimalSeparator);
    return exactlyRounded(value, decimals, decimalSeparator);
}

std::u16string FormatNumber(double value)
{
    // Plain digits even where an exponent would be shorter: a registry number of 4000000 must
    // read "4000000", not "4e+06". From 2^53 on every double is an integer: its exact digits.
    constexpr double ExactIntegers = 0x1p53;
    if (std::fabs(value) >= ExactIntegers)
        return widen(fmt::format(FMT_COMPILE("{:.0f}"), value));
    // Below that, the shortest digits that read back as the same value, which fmt writes with
    // an exponent under 1e-4; the point is moved to where it belongs.
    fmt::memory_buffer buffer;
    fmt::format_to(std::back_inserter(buffer), FMT_COMPILE("{}"), value);
    return widen(positional(std::string_view(buffer.data(), buffer.size())));
}

} // namespace velmuran
