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

INSTANTIATE_TEST_SUITE_P(
    FieldTexts, ReadNumberTable,
    ::testing::Values(ReadCase{u"", 0}, ReadCase{u".", 0}, ReadCase{u"abc", 0}, ReadCase{u"-", 0},
                      ReadCase{u"12.5.3", 12.5}, ReadCase{u"7:30", 7}, ReadCase{u" 1 2 ", 12}, ReadCase{u"\t5\n0", 50},
                      ReadCase{u"1\r2", 1}, // a carriage return is not skipped
                      ReadCase{u"1,5", 1},  // a comma ends the number whatever the locale
                      ReadCase{u"1e2", 100}, ReadCase{u"2D1", 20}, ReadCase{u"2d-1", 0.2}, ReadCase{u"1E+3", 1000},
                      ReadCase{u"1e", 1}, // a marker without digits is not an exponent
                      ReadCase{u"1e+x", 1}, ReadCase{u".5", 0.5}, ReadCase{u"5.", 5}, ReadCase{u"-3", -3},
                      ReadCase{u"- 3", -3}, ReadCase{u"+7", 7}, ReadCase{u"0500", 500}, ReadCase{u"&H1F", 31},
                      ReadCase{u"&h1f", 31}, ReadCase{u"&O17", 15}, ReadCase{u"&o 1 7", 15}, ReadCase{u"&H1G", 1},
                      ReadCase{u"&O8", 0}, ReadCase{u"&", 0}, ReadCase{u"&X1", 0}, ReadCase{u"1e-999", 0},
                      ReadCase{u"0e99999", 0}, ReadCase{u"\u00A05", 0} // a non-breaking space is a misfit, not a blank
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
    EXPECT_EQ(ReadNumber(u"9007199254740991"), 9007199254740991.0); // 2^53 - 1, exact
    EXPECT_EQ(ReadNumber(u"9007199254740993"), 9007199254740992.0); // 2^53 + 1, ties to even
    EXPECT_EQ(ReadNumber(u"0.0000000000000000000001"), 1e-22);
    EXPECT_EQ(ReadNumber(u"0.00000000000000000000001"), 1e-23);
    EXPECT_EQ(ReadNumber(u"123456789012345678901234"), 123456789012345678901234.0);
    EXPECT_EQ(ReadNumber(u"1.7976931348623157e308"), 1.7976931348623157e308);
    EXPECT_TRUE(std::signbit(ReadNumber(u"-0")));
}

// Near the ends of the double range the result is the correctly rounded one: subnormals stay
// subnormal, half the smallest one and less is zero, just past the largest double is infinity.
TEST(ReadNumber, RoundsCorrectlyAtTheEndsOfTheRange)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double tiny = std::numeric_limits<double>::denorm_min();
    const double huge = std::numeric_limits<double>::max();
    struct Case {
        std::u16string text;
        double expected;
    };
    for (const auto& c :
         {Case{u"4.9e-324", tiny}, Case{u"2.4703282292062328e-324", tiny}, Case{u"2.4703282292062327e-324", 0},
          Case{u"-4.9e-324", -tiny}, Case{u"1e-320", 9.9998886718268301e-321},
          Case{u"2.2250738585072011e-308", 2.2250738585072009e-308}, Case{u"0.0000001d-313", 9.9998886718268301e-321},
          Case{u"1.7976931348623158e308", huge}, Case{u"1.7976931348623159e308", inf},
          Case{u"-1.7976931348623159E308", -inf}})
        EXPECT_EQ(ReadNumber(c.text), c.expected) << std::string(c.text.begin(), c.text.end());
}

// A mantissa far longer than any double needs, and an exponent that brings it back into range.
TEST(ReadNumber, LongMantissaMeetsItsExponent)
{
    const std::u16string zeros(400, u'0');
    EXPECT_EQ(ReadNumber(u"0." + zeros + u"25e402"), 25);
    EXPECT_EQ(ReadNumber(u"1" + zeros + u"e-400"), 1);
    EXPECT_EQ(ReadNumber(u"-" + zeros + u"1.5e-1"), -0.15);
    EXPECT_EQ(ReadNumber(u"000.000123e3"), 0.123);
    EXPECT_EQ(ReadNumber(u"0.1" + std::u16string(30, u'0') + u"1e1"), 1.0000000000000000000000000000001);
    // 2^53 + 1 followed by zeros and divided back: the lost digit still decides the rounding.
    EXPECT_EQ(ReadNumber(u"90071992547409930000e-4"), 9007199254740992.0);
    EXPECT_EQ(ReadNumber(u"90071992547409930001e-4"), 9007199254740994.0);
    EXPECT_TRUE(std::signbit(ReadNumber(u"-0.000e5")));
}

TEST(ReadNumber, StopsAtTheEndOfTheView)
{
    // The view ends before the '9': nothing beyond it may be read.
    const std::u16string text = u"129";
    EXPECT_EQ(ReadNumber(std::u16string_view(text).substr(0, 2)), 12);
}

} // namespace
} // namespace velmuran
