#pragma once

#include <string>
#include <string_view>

// The core speaks UTF-16 in char16_t, Windows in wchar_t of the same width: copies, no conversion.
namespace velmuran::win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t));

inline std::wstring Wide(std::u16string_view text)
{
    return {text.begin(), text.end()};
}

inline std::u16string FromWide(std::wstring_view text)
{
    return {text.begin(), text.end()};
}

// Control names and error messages are ASCII.
inline std::wstring WideAscii(std::string_view text)
{
    return {text.begin(), text.end()};
}

} // namespace velmuran::win32
