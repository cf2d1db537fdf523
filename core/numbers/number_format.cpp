#include "core/numbers/number_format.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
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

std::u16string widen(std::string_view ascii)
{
    return {ascii.begin(), ascii.end()};
}

// Rounds |value| × 10^decimals to an integer when that is safe without exact decimal arithmetic:
// below 2^31 the product is off by at most 2^-22, so a fraction clearly away from one half
// rounds the way the exact value does. Near a tie, for large values, NaN and infinity this
// gives nothing, and to_chars works out the correctly rounded digits.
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

} // namespace

std::u16string FormatNumber(double value, std::u16string_view pattern, std::u16string_view decimalSeparator)
{
    const int decimals = decimalsOf(pattern);
    if (const auto scaled = roundedScaled(std::fabs(value), static_cast<std::size_t>(decimals)))
        return fixedFromScaled(*scaled, std::signbit(value), static_cast<std::size_t>(decimals), decimalSeparator);

    // Fixed notation of DBL_MAX has 309 integer digits. The usual patterns fit on the stack.
    constexpr std::size_t IntegerRoom = 330;
    std::array<char, IntegerRoom + 16> stackBuffer; // to_chars writes what is read
    std::string heapBuffer;
    std::span<char> buffer(stackBuffer);
    if (static_cast<std::size_t>(decimals) > stackBuffer.size() - IntegerRoom) {
        heapBuffer.resize(IntegerRoom + static_cast<std::size_t>(decimals));
        buffer = heapBuffer;
    }
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
    const std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));

    // -0.004 rounds to "-0.00": a sign on zero means nothing to a reader, so drop it.
    const bool negativeZero = !text.empty() && text.front() == '-' && text.find_first_not_of("0.", 1) == std::string_view::npos;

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

std::u16string FormatNumber(double value)
{
    // Plain digits even where an exponent would be shorter: a registry number of 4000000 must
    // read "4000000", not "4e+06". The smallest subnormal needs about 330 characters this way.
    std::array<char, 400> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    return widen(std::string_view(buffer.data(), static_cast<std::size_t>(end - buffer.data())));
}

} // namespace velmuran
