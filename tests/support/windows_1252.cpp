/*
 * Converts between Windows-1252 and UTF-16 one unit at a time. Both directions share one table for
 * 0x80 to 0x9F; outside that range byte and character have the same number.
 */
#include "tests/support/windows_1252.hpp"

#include <array>

namespace velmuran {
namespace {

// 0x80 to 0x9F; the five bytes the code page leaves unassigned stand for themselves, as on Windows.
constexpr std::array<char16_t, 32> HighControls{
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178'};

char16_t toCharacter(unsigned char byte)
{
    // 0x80 gives entry 0, the euro sign, while 0xE4 passes through as ä.
    return byte >= 0x80 && byte < 0xA0 ? HighControls[byte - 0x80] : static_cast<char16_t>(byte);
}

char toByte(char16_t c)
{
    // U+0080 to U+009F are left out here and must be found in the table: U+0081 is, U+0080 is not
    // and becomes '?'.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < HighControls.size(); ++i) {
        if (HighControls[i] == c)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

} // namespace

std::u16string Windows1252ToText(std::string_view bytes)
{
    std::u16string text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text += toCharacter(static_cast<unsigned char>(byte));
    return text;
}

std::string TextToWindows1252(std::u16string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    // Goes by UTF-16 units, so a character stored as a surrogate pair becomes two question marks.
    for (const char16_t c : text)
        bytes += toByte(c);
    return bytes;
}

} // namespace velmuran
