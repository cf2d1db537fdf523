#include "core/numbers/number_reading.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace velmuran {
namespace {

struct ReadCase {
    std::u16string text;
    double expected;
};

void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << '"';
    for (const char16_t ch : c.text)
        *os << (ch >= 0x20 && ch < 0x7F ? std::string(1, static_cast<char>(ch)) : "\\u" + std::to_string(ch));
    *os << "\" -> " << c.expected;
}

class ReadNumberTable : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumberTable, ReadsTheLeadingNumber)
{
    const auto& c = GetParam();
    EXPECT_EQ(ReadNumber(c.text), c.expected);
}

INSTANTIATE_TEST_SUITE_P(FieldTexts, ReadNumberTable, ::testing::Values(
    ReadCase{u"", 0},
    ReadCase{u".", 0},
    ReadCase{u"abc", 0},
    ReadCase{u"-", 0},
    ReadCase{u"12.5.3", 12.5},
    ReadCase{u"7:30", 7},
    ReadCase{u" 1 2 ", 12},
    ReadCase{u"\t5\n0", 50},
    ReadCase{u"1\r2", 1},          // a carriage return is not skipped
    ReadCase{u"1,5", 1},           // a comma ends the number whatever the locale
    ReadCase{u"1e2", 100},
    ReadCase{u"2D1", 20},
    ReadCase{u"2d-1", 0.2},
    ReadCase{u"1E+3", 1000},
    ReadCase{u"1e", 1},            // a marker without digits is not an exponent
    ReadCase{u"1e+x", 1},
    ReadCase{u".5", 0.5},
    ReadCase{u"5.", 5},
    ReadCase{u"-3", -3},
    ReadCase{u"- 3", -3},
    ReadCase{u"+7", 7},
    ReadCase{u"0500", 500},
    ReadCase{u"&H1F", 31},
    ReadCase{u"&h1f", 31},
    ReadCase{u"&O17", 15},
    ReadCase{u"&o 1 7", 15},
    ReadCase{u"&H1G", 1},
    ReadCase{u"&O8", 0},
    ReadCase{u"&", 0},
    ReadCase{u"&X1", 0},
    ReadCase{u"1e-999", 0},
    ReadCase{u"0e99999", 0},
    ReadCase{u"\u00A05", 0}        // a non-breaking space is a misfit, not a blank
));

TEST(ReadNumber, TooLargeReadsAsInfinityNeverNaN)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(ReadNumber(u"1e999"), inf);
    EXPECT_EQ(ReadNumber(u"-1e999"), -inf);
    EXPECT_EQ(ReadNumber(u"1e99999999999999999999999"), inf);
    EXPECT_EQ(ReadNumber(std::u16string(400, u'9')), inf);
    EXPECT_EQ(ReadNumber(u"0." + std::u16string(400, u'0') + u"1e10"), 0);
    EXPECT_EQ(ReadNumber(u"&H" + std::u16string(300, u'F')), inf);
}

// The exponent's digits fit a long long right up to its limits; combining them with the
// mantissa's magnitude must not overflow on the way to infinity or zero.
TEST(ReadNumber, ExponentAtTheLimitsOfALongLong)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(ReadNumber(u"1e9223372036854775807"), inf);
    EXPECT_EQ(ReadNumber(std::u16string(56, u'8') + u"e9223372036854775807"), inf);
    EXPECT_EQ(ReadNumber(u"-1e9223372036854775807"), -inf);
    EXPECT_EQ(ReadNumber(u"0.001e-9223372036854775807"), 0);
    EXPECT_EQ(ReadNumber(u"0.001e-9223372036854775808"), 0);
    EXPECT_EQ(ReadNumber(u"5e-9223372036854775808"), 0);
}

// Short decimals and long ones take different roads to a double; both must round correctly.
TEST(ReadNumber, RoundsLikeACorrectlyRoundedParser)
{
    EXPECT_EQ(ReadNumber(u"0.1"), 0.1);
    EXPECT_EQ(ReadNumber(u"0.3"), 0.3);
    EXPECT_EQ(ReadNumber(u"123.456"), 123.456);
    EXPECT_EQ(ReadNumber(u"9007199254740991"), 9007199254740991.0);  // 2^53 - 1, exact
    EXPECT_EQ(ReadNumber(u"9007199254740993"), 9007199254740992.0);  // 2^53 + 1, ties to even
    EXPECT_EQ(ReadNumber(u"0.0000000000000000000001"), 1e-22);
    EXPECT_EQ(ReadNumber(u"0.00000000000000000000001"), 1e-23);
    EXPECT_EQ(ReadNumber(u"123456789012345678901234"), 123456789012345678901234.0);
    EXPECT_EQ(ReadNumber(u"1.7976931348623157e308"), 1.7976931348623157e308);
    EXPECT_TRUE(std::signbit(ReadNumber(u"-0")));
}

TEST(ReadNumber, StopsAtTheEndOfTheView)
{
    // The view ends before the '9': nothing beyond it may be read.
    const std::u16string text = u"129";
    EXPECT_EQ(ReadNumber(std::u16string_view(text).substr(0, 2)), 12);
}

} // namespace
} // namespace velmuran
