/*
 * Reads a number from the front of a text without ever reporting an error: reading stops at the
 * first character that does not fit, and text that starts with no number gives 0. ReadNumber looks
 * for an '&' prefix and hands its cursor to the hexadecimal, octal or decimal reader. The cursor
 * steps over blanks even between digits, so "1 2" reads as 12.
 */
#include "number_reading.hpp"

#include <charconv>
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
    // Skipping here and after each advance keeps pos_ on a character that counts or at the end, so
    // peek never shows a blank.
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

    // Only a view: the text must outlive the cursor.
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
    // Larger than both bases in use, so any other character, and the 0 at the end, stops the digit
    // loop.
    return 99;
}

// "&H1F", "&O17": unsigned integers; an absurdly long run of digits grows to infinity.
double readPrefixedInteger(Cursor& cursor, int base)
{
    double value = 0.0;
    // "&H1F" gives 1, then 1 * 16 + 15 = 31. In base 8 an '8' or '9' ends the number.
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
        // Counts the integer digits from the first nonzero one: "0012.5" gives 2.
        order = static_cast<long long>(intPart.size() - firstNonZero);
    } else if (point != std::string::npos) {
        const auto frac = mantissa.substr(point + 1);
        const auto lead = frac.find_first_not_of('0');
        if (lead == std::string::npos)
            return 0.0;
        // Counts the zeros right after the point: "0.001" gives -2.
        order = -static_cast<long long>(lead);
    } else {
        return 0.0;
    }
    // "1e400" gives 1 + 400 and becomes infinity; "1e-400" gives 1 - 400 and becomes 0.
    return order + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

double readDecimal(Cursor& cursor)
{
    bool negative = false;
    // from_chars accepts no leading '+', so the sign is taken off here and applied to the finished
    // value.
    if (cursor.peek() == u'+' || cursor.peek() == u'-') {
        negative = cursor.peek() == u'-';
        cursor.advance();
    }

    std::string mantissa;
    bool sawDigit = false;
    bool sawPoint = false;
    for (char16_t c = cursor.peek();; c = cursor.peek()) {
        if (isDigit(c)) {
            sawDigit = true;
        } else if (c == u'.' && !sawPoint) {
            sawPoint = true;
        } else {
            break;
        }
        mantissa += static_cast<char>(c);
        cursor.advance();
    }
    // A lone sign or point is no number, and from_chars below needs at least one digit.
    if (!sawDigit)
        return 0.0;

    // The exponent counts only when digits follow the marker: "1e" and "1e+" read as 1.
    std::string exponentDigits;
    bool exponentNegative = false;
    if (const char16_t marker = cursor.peek(); marker == u'E' || marker == u'e' || marker == u'D' || marker == u'd') {
        // Looks ahead on a copy, so the cursor itself stays at the marker whether or not digits
        // follow.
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

    std::string text = mantissa;
    long long exponent = 0;
    if (!exponentDigits.empty()) {
        // from_chars does not know the 'D' marker, so the exponent is always written with 'e'.
        text += exponentNegative ? "e-" : "e";
        text += exponentDigits;
        const auto [ptr, ec] = std::from_chars(exponentDigits.data(), exponentDigits.data() + exponentDigits.size(), exponent);
        // Half the maximum leaves room to negate the exponent and to add the order without
        // overflow.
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
    // An '&' followed by anything else, or by nothing, reads as 0.
    return 0.0;
}

} // namespace velmuran
