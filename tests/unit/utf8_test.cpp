#include "core/text/utf8.hpp"
#include "tests/support/utf8.hpp"

#include <gtest/gtest.h>

#include <string>

namespace velmuran {
namespace {

// One character of each length UTF-8 gives the program's texts, at the edges of each length.
TEST(Utf8, WritesEachCharacterInTheBytesOfItsLength)
{
    const struct {
        std::u16string text;
        std::string bytes;
    } cases[] = {
        {u"", ""},
        {u"Bier 0.5\u007F", "Bier 0.5\x7F"},
        {u"Likör", "Lik\xC3\xB6r"},
        {u"\u0080\u07FF", "\xC2\x80\xDF\xBF"},
        {u"€", "\xE2\x82\xAC"},
        {u"\u0800\uFFFF", "\xE0\xA0\x80\xEF\xBF\xBF"},
        {u"日本 männlich", "\xE6\x97\xA5\xE6\x9C\xAC m\xC3\xA4nnlich"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToUtf8(c.text), c.bytes);
        EXPECT_EQ(testing::FromUtf8(c.bytes), c.text);
    }
}

} // namespace
} // namespace velmuran
