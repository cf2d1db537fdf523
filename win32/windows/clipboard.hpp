#pragma once

#include <optional>
#include <string>

#include <windows.h>

namespace velmuran::win32 {

// The clipboard's text, or nothing when it holds none or cannot be opened.
std::optional<std::u16string> ClipboardText(HWND owner);

} // namespace velmuran::win32
