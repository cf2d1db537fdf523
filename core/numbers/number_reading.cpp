#include "core/numbers/number_reading.hpp"

#include <array>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace velmuran {
namespace {

bool isIgnorable(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Walks a text while stepping over blanks, tabs and line feeds, which may stand anywhere.
class Cursor {
public:
    explicit Cursor(std::u16string_view text) : text_(text) { skipIgnorable(); }

    // The current character, or 0 at the end (a real 0 character is a misfit just the same).
    [[nodiscard]] char16_t peek() const { return pos_ < text_.size() ? text_[pos_] : u'\0'; }
    void advance()
    {
        ++pos_;
        skipIgnorable();
    }

private:
    void skipIgnorable()
    {
        while (pos_ < text_.size() && isIgnorable(text_[pos_]))
            ++pos_;
    }

    std::u16string_view text_;
    std::size_t pos_ = 0;
};

int digitValue(char16_t c)
{
    if (isDigit(c))
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return 99;
}

// "&H1F", "&O17": unsigned integers; an absurdly long run of digits grows to infinity.
double readPrefixedInteger(Cursor& cursor, int base)
{
    double value = 0.0;
    for (int d = digitValue(cursor.peek()); d < base; d = digitValue(cursor.peek())) {
        value = value * base + d;
        cursor.advance();
    }
    return value;
}

// from_chars leaves the value alone on a range error; decide between 0 and infinity from the
// decimal order of magnitude of the text it was given.
double outOfRangeValue(const std::string& mantissa, long long exponent)
{
    long long order = 0;
    const auto point = mantissa.find('.');
    const auto intPart = mantissa.substr(0, point);
    const auto firstNonZero = intPart.find_first_not_of('0');
    if (firstNonZero != std::string::npos) {
        order = static_cast<long long>(intPart.size() - firstNonZero);
    } else if (point != std::string::npos) {
        const auto frac = mantissa.substr(point + 1);
        const auto lead = frac.find_first_not_of('0');
        if (lead == std::string::npos)
            return 0.0;
        order = -static_cast<long long>(lead);
    } else {
        return 0.0;
    }
    // exponent may be anything a long long holds; order is bounded by the text's length, so
    // negating it cannot overflow where adding the two could.
    return exponent > -order ? std::numeric_limits<double>::infinity() : 0.0;
}

// The digits and the period of a decimal as plain text, for from_chars.
std::string mantissaText(Cursor cursor)
{
    std::string mantissa;
    bool sawPoint = false;
    for (char16_t c = cursor.peek(); isDigit(c) || (c == u'.' && !sawPoint); c = cursor.peek()) {
        sawPoint = sawPoint || c == u'.';
        mantissa += static_cast<char>(c);
        cursor.advance();
    }
    return mantissa;
}

// A field usually holds a few digits and no exponent. Such a decimal is an integer below 2^53
// divided by a power of ten up to 1e22, both exact in a double, so the one division rounds
// correctly and gives what from_chars gives, without building any text.
constexpr std::uint64_t ExactIntegerLimit = std::uint64_t{1} << 53U;
constexpr std::array<double, 23> ExactPowersOfTen{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

double readDecimal(Cursor& cursor)
{
    bool negative = false;
    if (cursor.peek() == u'+' || cursor.peek() == u'-') {
        negative = cursor.peek() == u'-';
        cursor.advance();
    }

    const Cursor mantissaStart = cursor;
    std::uint64_t digits = 0;
    std::size_t fractionDigits = 0;
    bool exact = true;
    bool sawDigit = false;
    bool sawPoint = false;
    for (char16_t c = cursor.peek();; c = cursor.peek()) {
        if (isDigit(c)) {
            sawDigit = true;
            if (digits < (ExactIntegerLimit - 9) / 10) {
                digits = digits * 10 + static_cast<std::uint64_t>(c - u'0');
                fractionDigits += sawPoint ? 1 : 0;
            } else {
                exact = false;
            }
        } else if (c == u'.' && !sawPoint) {
            sawPoint = true;
        } else {
            break;
        }
        cursor.advance();
    }
    if (!sawDigit)
        return 0.0;

    // The exponent counts only when digits follow the marker: "1e" and "1e+" read as 1.
    std::string exponentDigits;
    bool exponentNegative = false;
    if (const char16_t marker = cursor.peek(); marker == u'E' || marker == u'e' || marker == u'D' || marker == u'd') {
        Cursor afterMarker = cursor;
        afterMarker.advance();
        if (afterMarker.peek() == u'+' || afterMarker.peek() == u'-') {
            exponentNegative = afterMarker.peek() == u'-';
            afterMarker.advance();
        }
        while (isDigit(afterMarker.peek())) {
            exponentDigits += static_cast<char>(afterMarker.peek());
            afterMarker.advance();
        }
    }

    if (exponentDigits.empty() && exact && fractionDigits < ExactPowersOfTen.size()) {
        const double value = static_cast<double>(digits) / ExactPowersOfTen[fractionDigits];
        return negative ? -value : value;
    }

    const std::string mantissa = mantissaText(mantissaStart);
    std::string text = mantissa;
    long long exponent = 0;
    if (!exponentDigits.empty()) {
        text += exponentNegative ? "e-" : "e";
        text += exponentDigits;
        const auto [ptr, ec] = std::from_chars(exponentDigits.data(), exponentDigits.data() + exponentDigits.size(), exponent);
        if (ec == std::errc::result_out_of_range)
            exponent = std::numeric_limits<long long>::max() / 2;
        if (exponentNegative)
            exponent = -exponent;
    }

    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range)
        value = outOfRangeValue(mantissa, exponent);
    return negative ? -value : value;
}

} // namespace

double ReadNumber(std::u16string_view text)
{
    Cursor cursor(text);
    if (cursor.peek() != u'&')
        return readDecimal(cursor);

    cursor.advance();
    const char16_t prefix = cursor.peek();
    if (prefix == u'H' || prefix == u'h') {
        cursor.advance();
        return readPrefixedInteger(cursor, 16);
    }
    if (prefix == u'O' || prefix == u'o') {
        cursor.advance();
        return readPrefixedInteger(cursor, 8);
    }
    return 0.0;
}

} // namespace velmuran
