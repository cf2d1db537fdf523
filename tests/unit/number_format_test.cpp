#include "core/numbers/number_format.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <ostream>
#include <string>

namespace velmuran {
namespace {

struct FormatCase {
    double value;
    std::u16string separator;
    std::u16string expected;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.value; }

class FormatTwoDecimals : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTwoDecimals, UsesPatternAndSeparator)
{
    const auto& c = GetParam();
    EXPECT_EQ(FormatNumber(c.value, u"0.00", c.separator), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FormatTwoDecimals,
    ::testing::Values(FormatCase{0.380952, u",", u"0,38"}, FormatCase{0.380952, u".", u"0.38"},
                      FormatCase{0, u",", u"0,00"}, FormatCase{0.5, u",", u"0,50"}, FormatCase{0.4848, u",", u"0,48"},
                      FormatCase{0.005000001, u",", u"0,01"}, FormatCase{9.999, u",", u"10,00"},
                      FormatCase{1234567.891, u",", u"1234567,89"}, // no grouping
                      FormatCase{1234567.891, u".", u"1234567.89"}, FormatCase{-1.5, u",", u"-1,50"},
                      FormatCase{-0.0, u",", u"0,00"}, // never a signed zero
                      FormatCase{-0.004, u",", u"0,00"}, FormatCase{-0.004, u".", u"0.00"},
                      FormatCase{-0.006, u",", u"-0,01"}, FormatCase{1e20, u",", u"100000000000000000000,00"}));

// Rounding follows the exact binary value: 1.005 is stored a little below 1.005 and 0.005 a
// little above; true ties (0.125, 0.375) go to the even hundredth. A shortcut that scales by 100
// in floating point gets several of these wrong.
TEST(FormatNumber, RoundsTheExactBinaryValueNearHalfHundredths)
{
    struct Case {
        double value;
        std::u16string expected;
    };
    for (const auto& c :
         {Case{1.005, u"1,00"}, Case{1.015, u"1,01"}, Case{2.675, u"2,67"}, Case{-2.675, u"-2,67"},
          Case{0.285, u"0,28"}, Case{0.045, u"0,04"}, Case{0.015, u"0,01"}, Case{0.025, u"0,03"}, Case{0.075, u"0,07"},
          Case{0.005, u"0,01"}, Case{0.125, u"0,12"}, Case{0.375, u"0,38"}, Case{-0.125, u"-0,12"},
          Case{21474836.475, u"21474836,48"}, Case{21474836.465, u"21474836,46"}})
        EXPECT_EQ(FormatNumber(c.value, u"0.00", u","), c.expected) << c.value;
}

TEST(FormatNumber, OtherFixedPatterns)
{
    EXPECT_EQ(FormatNumber(3.7, u"0", u","), u"4");
    EXPECT_EQ(FormatNumber(3.14159, u"0.000", u","), u"3,142");
    EXPECT_EQ(FormatNumber(-0.4, u"0", u","), u"0");
}

TEST(FormatNumber, RejectsPatternsItDoesNotKnow)
{
    for (const auto* pattern : {u"", u"#.##", u"0.", u"00.00", u"0,00", u"0.0#"})
        EXPECT_THROW(FormatNumber(1, pattern, u","), std::invalid_argument) << std::u16string(pattern).size();
}

TEST(FormatNumber, WithoutPatternWritesShortestPlainNumber)
{
    EXPECT_EQ(FormatNumber(31), u"31");
    EXPECT_EQ(FormatNumber(4294967295.0), u"4294967295");
    EXPECT_EQ(FormatNumber(0.5), u"0.5");
    // Round numbers, where an exponent would be the shorter text.
    EXPECT_EQ(FormatNumber(4000000.0), u"4000000");
    EXPECT_EQ(FormatNumber(1e20), u"100000000000000000000");
    EXPECT_EQ(FormatNumber(0.0001), u"0.0001");
    EXPECT_EQ(FormatNumber(0.0), u"0");
    const std::u16string tiny = FormatNumber(std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(tiny.substr(0, 4), u"0.00");
    EXPECT_EQ(tiny.back(), u'5');
}

// Small values, which a shortest formatter would write with an exponent, and integers from 2^53
// on, which are written with all their exact digits rather than shortest digits padded.
TEST(FormatNumber, WithoutPatternWritesPlainDigitsAtBothEnds)
{
    struct Case {
        double value;
        std::u16string expected;
    };
    for (const auto& c :
         {Case{1e-5, u"0.00001"}, Case{1.25e-7, u"0.000000125"}, Case{-3.5e-6, u"-0.0000035"},
          Case{0.00012345, u"0.00012345"}, Case{-0.0, u"-0"}, Case{9007199254740991.0, u"9007199254740991"},
          Case{9007199254740992.0, u"9007199254740992"}, Case{-9007199254740994.0, u"-9007199254740994"},
          Case{18446744073709551616.0, u"18446744073709551616"}, Case{1e23, u"99999999999999991611392"},
          Case{123456789012345678.0, u"123456789012345680"}, Case{1234.5678e-10, u"0.00000012345678"}})
        EXPECT_EQ(FormatNumber(c.value), c.expected) << c.value;
    const std::u16string largest = FormatNumber(std::numeric_limits<double>::max());
    EXPECT_EQ(largest.size(), 309U);
    EXPECT_EQ(largest.substr(0, 17), u"17976931348623157");
}

} // namespace
} // namespace velmuran
