#include "win32/windows/clipboard.hpp"

namespace velmuran::win32 {

std::optional<std::u16string> ClipboardText(HWND owner)
{
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(owner))
        return std::nullopt;
    std::optional<std::u16string> text;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* characters = static_cast<const char16_t*>(GlobalLock(data))) {
            text = std::u16string(characters);
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

} // namespace velmuran::win32
