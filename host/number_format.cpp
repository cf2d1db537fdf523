#include "number_format.hpp"

#include <array>
#include <charconv>
#include <stdexcept>
#include <string>

namespace velmuran {
namespace {

// Number of decimals a pattern asks for; only "0" and "0.0…0" are meaningful here.
int decimalsOf(std::u16string_view pattern)
{
    if (pattern == u"0")
        return 0;
    if (pattern.size() < 3 || pattern.substr(0, 2) != u"0." || pattern.find_first_not_of(u'0', 2) != std::u16string_view::npos)
        throw std::invalid_argument("unsupported number pattern");
    return static_cast<int>(pattern.size() - 2);
}

std::u16string widen(std::string_view ascii)
{
    return {ascii.begin(), ascii.end()};
}

} // namespace

std::u16string FormatNumber(double value, std::u16string_view pattern, std::u16string_view decimalSeparator)
{
    const int decimals = decimalsOf(pattern);

    // Fixed notation of DBL_MAX has 309 integer digits.
    std::string text(330 + decimals, '\0');
    const auto [end, ec] = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals);
    text.resize(static_cast<std::size_t>(end - text.data()));

    // -0.004 rounds to "-0.00": a sign on zero means nothing to a reader, so drop it.
    if (!text.empty() && text.front() == '-' && text.find_first_not_of("0.", 1) == std::string::npos)
        text.erase(0, 1);

    std::u16string result;
    result.reserve(text.size() + decimalSeparator.size());
    for (const char c : text) {
        if (c == '.')
            result += decimalSeparator;
        else
            result += static_cast<char16_t>(c);
    }
    return result;
}

std::u16string FormatNumber(double value)
{
    std::array<char, 64> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return widen(std::string_view(buffer.data(), static_cast<std::size_t>(end - buffer.data())));
}

} // namespace velmuran
