/*
 * Checks the test helpers that turn Windows-1252 bytes into UTF-16 text and back, on all 256 bytes
 * and on chosen characters.
 */
#include "tests/support/windows_1252.hpp"

#include <gtest/gtest.h>

#include <string>

namespace velmuran {
namespace {

TEST(Windows1252, EveryByteComesBackUnchanged)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const std::u16string text = Windows1252ToText(all);
    ASSERT_EQ(text.size(), 256u);
    EXPECT_EQ(TextToWindows1252(text), all);
}

TEST(Windows1252, MapsTheTypographicRangeAndLatin1)
{
    EXPECT_EQ(Windows1252ToText("\x80\x84\x9F\xFC\xDF\xA0"), u"€„Ÿüß\u00A0");
    EXPECT_EQ(Windows1252ToText("\x81\x8D\x8F\x90\x9D"), u"\u0081\u008D\u008F\u0090\u009D");
    // Split in two because the hex escape would otherwise take in the f of "fung".
    EXPECT_EQ(TextToWindows1252(u"Prüfung €"), "Pr\xFC"
                                               "fung \x80");
}

TEST(Windows1252, CharactersItLacksBecomeQuestionMarks)
{
    // U+0080 has no byte, as 0x80 stands for the euro sign.
    EXPECT_EQ(TextToWindows1252(u"a\u0080b\u4E2Dc\u0100"), "a?b?c?");
}

} // namespace
} // namespace velmuran
