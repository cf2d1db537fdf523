// ReadNumber over any UTF-16 text (the input bytes read as little-endian code units).
#include "tests/fuzz/fuzz_support.hpp"
#include "core/numbers/number_reading.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace {

using velmuran::ReadNumber;
using velmuran::fuzz::Require;

bool isIgnorable(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; }
bool isDecimalDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isAnyDigit(char16_t c) { return isDecimalDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }

// Same value, and the same sign on zero.
bool same(double a, double b) { return a == b && std::signbit(a) == std::signbit(b); }

// A plain decimal such as "-12.50" or ".5", or one with an exponent such as "1.5e-320": the C
// library's strtod must read it the same way, subnormals, zero and infinity at the range's ends
// included. (A "D" exponent is ours alone; strtod stops at it.)
bool isStrtodDecimal(const std::u16string& text)
{
    std::size_t i = text.empty() || (text[0] != u'+' && text[0] != u'-') ? 0 : 1;
    bool digit = false;
    bool point = false;
    for (; i < text.size() && (isDecimalDigit(text[i]) || (text[i] == u'.' && !point)); ++i) {
        digit = digit || text[i] != u'.';
        point = point || text[i] == u'.';
    }
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        const std::size_t exponentStart = i;
        while (i < text.size() && isDecimalDigit(text[i]))
            ++i;
        if (i == exponentStart)
            return false;
    }
    return digit && i == text.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::size_t length = size / 2;
    // An exactly sized heap copy: a read one code unit past the end is a heap overflow for ASan.
    const auto units = std::make_unique<char16_t[]>(length);
    std::memcpy(units.get(), data, length * sizeof(char16_t));
    const std::u16string_view view(units.get(), length);
    const std::u16string text(view);

    const double value = ReadNumber(view);
    Require(!std::isnan(value), "ReadNumber never gives NaN", text);

    // Blanks, tabs and line feeds count nowhere.
    std::u16string stripped;
    for (const char16_t c : text) {
        if (!isIgnorable(c))
            stripped += c;
    }
    Require(same(ReadNumber(stripped), value), "ignorable characters change nothing", text);

    // Reading stops at a misfit: whatever follows it is never looked at.
    Require(same(ReadNumber(text + u"x9.9e9&H1"), value), "text after a misfit changes nothing", text);

    // Without any digit there is no number.
    bool anyDigit = false;
    for (const char16_t c : text)
        anyDigit = anyDigit || isAnyDigit(c);
    if (!anyDigit)
        Require(value == 0.0, "a text without digits reads as 0", text);

    // A sign in front of a number is its sign.
    if (!stripped.empty() && (isDecimalDigit(stripped[0]) || stripped[0] == u'.')) {
        Require(ReadNumber(u"-" + text) == -value, "a minus in front negates", text);
        Require(same(ReadNumber(u"+" + text), value), "a plus in front changes nothing", text);
    }

    if (text.size() <= 400 && isStrtodDecimal(text)) {
        const std::string ascii(text.begin(), text.end());
        const double reference = std::strtod(ascii.c_str(), nullptr);
        Require(same(value, reference), "a decimal reads like strtod", text);
    }
    return 0;
}
