#pragma once

#include <optional>
#include <string>

#include <windows.h>

namespace velmuran::win32 {

// The clipboard's text, or nothing when it holds none or cannot be opened.
std::optional<std::u16string> ClipboardText(HWND owner);

// The text of a CF_UNICODETEXT memory block: up to its first zero character, or to its end when
// the program that made it left the zero out. Nothing when the block cannot be read.
std::optional<std::u16string> BlockText(HANDLE block);

} // namespace velmuran::win32
