#include "win32/windows/clipboard.hpp"

#include <string_view>

namespace velmuran::win32 {

std::optional<std::u16string> ClipboardText(HWND owner)
{
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(owner))
        return std::nullopt;
    std::optional<std::u16string> text;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT))
        text = BlockText(data);
    CloseClipboard();
    return text;
}

std::optional<std::u16string> BlockText(HANDLE block)
{
    // Bounded by the block's size: a zero that is not there must not be looked for past its end.
    const std::size_t size = GlobalSize(block) / sizeof(char16_t);
    const auto* characters = static_cast<const char16_t*>(GlobalLock(block));
    if (!characters)
        return std::nullopt;
    const std::u16string_view all(characters, size);
    std::u16string text(all.substr(0, all.find(u'\0')));
    GlobalUnlock(block);
    return text;
}

} // namespace velmuran::win32
