#pragma once

#include <string>
#include <string_view>

namespace velmuran {

// UTF-16 text as UTF-8, for what the program writes as bytes: the page's texts written into its
// files at build time, the tests' output. The program's texts stay in the Basic Multilingual
// Plane, so a lone code unit is always a whole character here.
inline std::string ToUtf8(std::u16string_view text)
{
    std::string bytes;
    for (const char16_t unit : text) {
        const auto code = static_cast<unsigned>(unit);
        if (code < 0x80) {
            bytes += static_cast<char>(code);
        } else if (code < 0x800) {
            bytes += static_cast<char>(0xC0 | (code >> 6));
            bytes += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            bytes += static_cast<char>(0xE0 | (code >> 12));
            bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return bytes;
}

} // namespace velmuran
