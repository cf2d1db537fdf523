#pragma once

#include "core/text/utf8.hpp"

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 back to UTF-16, for the tests' own needs: a registry whose ANSI code page is UTF-8.
// Characters of the Basic Multilingual Plane are enough here, as for ToUtf8.
namespace velmuran::testing {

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
