#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace velmuran::fuzz {

// An invariant that failed: say which, then abort so libFuzzer keeps the input as a crash.
[[noreturn]] inline void Fail(const char* what, const std::u16string& text = {})
{
    std::fprintf(stderr, "invariant broken: %s\n", what);
    if (!text.empty()) {
        std::fprintf(stderr, "  text:");
        for (const char16_t c : text)
            std::fprintf(stderr, " %04x", static_cast<unsigned>(c));
        std::fprintf(stderr, "\n");
    }
    std::abort();
}

inline void Require(bool holds, const char* what, const std::u16string& text = {})
{
    if (!holds)
        Fail(what, text);
}

// A text of any length and any code units, from bytes that mostly map one to one onto code units
// (so digits, periods and signs are cheap for the fuzzer to find); the byte 0xFF takes the next
// two bytes as one little-endian code unit, which reaches every other 16-bit value.
inline std::u16string ConsumeText(FuzzedDataProvider& data)
{
    const std::string bytes = data.ConsumeRandomLengthString();
    std::u16string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == 0xFF && i + 2 < bytes.size()) {
            const auto lo = static_cast<unsigned char>(bytes[i + 1]);
            const auto hi = static_cast<unsigned char>(bytes[i + 2]);
            text += static_cast<char16_t>(lo | (hi << 8));
            i += 2;
        } else {
            text += static_cast<char16_t>(byte);
        }
    }
    return text;
}

} // namespace velmuran::fuzz
