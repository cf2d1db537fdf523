#pragma once

#include <string>
#include <string_view>

#include <windows.h>

// Text as the Windows API takes it, for every part of the Windows program: the core speaks UTF-16
// in char16_t, Windows in wchar_t of the same width, so these are copies, no conversion.
namespace velmuran::win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows wide characters are UTF-16 code units");

inline std::wstring Wide(std::u16string_view text) { return {text.begin(), text.end()}; }

inline std::u16string FromWide(std::wstring_view text) { return {text.begin(), text.end()}; }

// A window's text: a control's caption, a field's contents, a top window's title.
inline std::u16string WindowText(HWND window)
{
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), length + 1)));
    return FromWide(text);
}

} // namespace velmuran::win32
