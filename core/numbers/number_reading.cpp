#include "core/numbers/number_reading.hpp"

#include <fast_float/fast_float.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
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

// The mantissa's significant digits and its decimal order: mantissa = 0.digits × 10^order.
// "0012.50" gives "1250" and 2, "0.005" gives "5" and -2; a mantissa of zeros gives no digits.
struct Significand {
    std::string digits;
    long long order = 0;
};

Significand significandOf(Cursor cursor)
{
    Significand s;
    bool sawPoint = false;
    for (char16_t c = cursor.peek(); isDigit(c) || (c == u'.' && !sawPoint); c = cursor.peek()) {
        if (c == u'.') {
            sawPoint = true;
        } else if (!s.digits.empty() || c != u'0') {
            s.digits += static_cast<char>(c);
            s.order += sawPoint ? 0 : 1;
        } else if (sawPoint) {
            --s.order;
        }
        cursor.advance();
    }
    return s;
}

// The magnitude of any other decimal, rounded correctly by fast_float. Kept out of line: a page
// compiles each function of its module on the first call, and the fields' everyday figures
// never come here, so the first estimate need not wait for this path to be compiled.
[[gnu::noinline]] double readRoundedDecimal(const Cursor& mantissaStart, const std::string& exponentDigits,
                                            bool exponentNegative)
{
    // The exponent may be anything a long long holds, and more. Beyond this bound no text is long
    // enough for its mantissa to bring the value back into range, and adding the mantissa's
    // order below cannot overflow.
    constexpr long long ExponentBound = std::numeric_limits<long long>::max() / 4;
    long long exponent = 0;
    if (!exponentDigits.empty()) {
        const auto [ptr, ec] =
            std::from_chars(exponentDigits.data(), exponentDigits.data() + exponentDigits.size(), exponent);
        if (ec == std::errc::result_out_of_range || exponent > ExponentBound)
            exponent = ExponentBound;
        if (exponentNegative)
            exponent = -exponent;
    }

    // Written as 0.digits × 10^scale, with the scale held to where every double is reached and
    // far beyond (10^-400 and 10^400 are zero and infinity already): fast_float then sees only
    // exponents it takes as they are, and rounds correctly, to zero or infinity as well.
    const Significand significand = significandOf(mantissaStart);
    if (significand.digits.empty())
        return 0.0;
    constexpr long long ScaleBound = 400;
    const long long scale = std::clamp(exponent + significand.order, -ScaleBound, ScaleBound);
    std::string text = "." + significand.digits + "e";
    std::array<char, 8> scaleText{};
    const auto scaleEnd = std::to_chars(scaleText.data(), scaleText.data() + scaleText.size(), scale).ptr;
    text.append(scaleText.data(), scaleEnd);

    double value = 0.0;
    fast_float::from_chars(text.data(), text.data() + text.size(), value);
    return value;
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
    const double value = readRoundedDecimal(mantissaStart, exponentDigits, exponentNegative);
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
