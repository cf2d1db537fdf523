#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 for the tests' own needs: a registry whose ANSI code page is UTF-8, and readable output
// from programs the tests run. Characters of the Basic Multilingual Plane are enough here.
namespace velmuran::testing {

inline std::string ToUtf8(std::u16string_view text)
{
    std::string bytes;
    for (const char16_t c : text) {
        if (c < 0x80) {
            bytes += static_cast<char>(c);
        } else if (c < 0x800) {
            bytes += static_cast<char>(0xC0 | (c >> 6));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            bytes += static_cast<char>(0xE0 | (c >> 12));
            bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return bytes;
}

inline std::u16string FromUtf8(std::string_view bytes)
{
    std::u16string text;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : 3;
        auto c = static_cast<char16_t>(length == 1 ? lead : length == 2 ? (lead & 0x1F) : (lead & 0x0F));
        for (std::size_t k = 1; k < length && i + k < bytes.size(); ++k)
            c = static_cast<char16_t>((c << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3F));
        text += c;
        i += length;
    }
    return text;
}

} // namespace velmuran::testing
