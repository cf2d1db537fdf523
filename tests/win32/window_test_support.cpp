#include "window_test_support.hpp"

#include "text.hpp"

#include <cstring>

namespace velmuran::win32::testing {

void Pump()
{
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

std::u16string TextOf(HWND window)
{
    wchar_t text[512]{};
    GetWindowTextW(window, text, 512);
    return FromWide(text);
}

std::pair<int, int> Selection(HWND edit)
{
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {static_cast<int>(start), static_cast<int>(end)};
}

void Type(HWND control, std::u16string_view characters)
{
    for (const char16_t c : characters)
        SendMessageW(control, WM_CHAR, c, 1);
}

void SetClipboardText(std::u16string_view text)
{
    if (!OpenClipboard(nullptr))
        return;
    EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(char16_t);
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    auto* target = static_cast<char16_t*>(GlobalLock(memory));
    std::memcpy(target, text.data(), text.size() * sizeof(char16_t));
    target[text.size()] = u'\0';
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

std::optional<std::u16string> ClipboardContents()
{
    if (!OpenClipboard(nullptr))
        return std::nullopt;
    std::optional<std::u16string> text;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        text = std::u16string(static_cast<const char16_t*>(GlobalLock(data)));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

bool PressThroughDialogManager(HWND top, UINT key, bool shift)
{
    BYTE keys[256]{};
    GetKeyboardState(keys);
    keys[VK_SHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(keys);
    MSG message{GetFocus(), WM_KEYDOWN, key, 1, 0, {}};
    const bool handled = IsDialogMessageW(top, &message) != FALSE;
    keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
    Pump();
    return handled;
}

UINT MenuCommand(HMENU menu, std::u16string_view caption)
{
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        if (const HMENU sub = GetSubMenu(menu, i)) {
            if (const UINT id = MenuCommand(sub, caption))
                return id;
            continue;
        }
        wchar_t text[128]{};
        GetMenuStringW(menu, static_cast<UINT>(i), text, 128, MF_BYPOSITION);
        if (FromWide(text) == caption)
            return GetMenuItemID(menu, i);
    }
    return 0;
}

std::u16string LocaleDecimalSeparator()
{
    wchar_t separator[8]{};
    GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
    return FromWide(separator);
}

} // namespace velmuran::win32::testing
