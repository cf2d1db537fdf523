#pragma once

#include <string>
#include <string_view>

namespace velmuran::web {

// UTF-16 text as UTF-8, for the build's small node programs that write texts into files. The
// texts hold no surrogate pairs.
inline std::string Utf8(std::u16string_view text)
{
    std::string out;
    for (const char16_t unit : text) {
        const auto code = static_cast<unsigned>(unit);
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}

} // namespace velmuran::web
