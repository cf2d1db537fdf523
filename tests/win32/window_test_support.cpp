/*
 * Drives real windows, menus and the clipboard from test code and reads back what they hold or
 * draw. Input goes straight to a control or through the dialog manager, and what it leaves in the
 * thread's queue is then run by the message loop. Drawing is checked by painting into an
 * off-screen bitmap and scanning it for dark pixels, one scan serving both controls and plain
 * text. The hook that refuses child windows finds its object through a static pointer, so one such
 * object at a time can be in force on the thread.
 */
#include "tests/win32/window_test_support.hpp"

#include "win32/text.hpp"

#include <algorithm>

#include <cstdint>
#include <cstring>
#include <functional>

namespace velmuran::win32::testing {

void Pump()
{
    MSG message{};
    // Peeking returns at once when the queue is empty, so a timer not yet due is not waited for.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

std::pair<int, int> Selection(HWND edit)
{
    DWORD start = 0;
    DWORD end = 0;
    // The positions are taken through the pointers because the message's return value packs each
    // into 16 bits.
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {static_cast<int>(start), static_cast<int>(end)};
}

void Type(HWND control, std::u16string_view characters)
{
    // Sent, not posted: each character is handled before the next goes out. No key-down message
    // comes with it.
    for (const char16_t c : characters)
        SendMessageW(control, WM_CHAR, c, 1);
}

void SetClipboardText(std::u16string_view text)
{
    if (!OpenClipboard(nullptr))
        return;
    EmptyClipboard();
    // One more unit for the closing zero: "abc" takes 8 bytes.
    const std::size_t bytes = (text.size() + 1) * sizeof(char16_t);
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    auto* target = static_cast<char16_t*>(GlobalLock(memory));
    std::memcpy(target, text.data(), text.size() * sizeof(char16_t));
    target[text.size()] = u'\0';
    GlobalUnlock(memory);
    // On success the system owns the block, so it is not freed here.
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

HGLOBAL UnterminatedTextBlock(std::u16string_view text)
{
    constexpr std::size_t Larger = 256;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, Larger * sizeof(char16_t));
    auto* characters = static_cast<char16_t*>(GlobalLock(block));
    std::fill_n(characters, Larger, u'x');
    GlobalUnlock(block);
    // Cut down in place, which leaves the characters behind the new end as they were.
    block = GlobalReAlloc(block, text.size() * sizeof(char16_t), 0);
    std::memcpy(GlobalLock(block), text.data(), text.size() * sizeof(char16_t));
    GlobalUnlock(block);
    return block;
}

std::optional<std::u16string> ClipboardContents()
{
    if (!OpenClipboard(nullptr))
        return std::nullopt;
    // Stays empty when the clipboard holds no Unicode text, the same result as when it cannot be
    // opened.
    std::optional<std::u16string> text;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        text = std::u16string(static_cast<const char16_t*>(GlobalLock(data)));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

FailingChildCreation::FailingChildCreation(int failing)
    : hook_(SetWindowsHookExW(WH_CBT, Hook, nullptr, GetCurrentThreadId())), failing_(failing)
{
    current_ = this;
}

FailingChildCreation::~FailingChildCreation()
{
    // Unhooked before the pointer is cleared, so no call arrives for an object that is going.
    UnhookWindowsHookEx(hook_);
    current_ = nullptr;
}

LRESULT CALLBACK FailingChildCreation::Hook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND && current_) {
        const auto* create = reinterpret_cast<const CBT_CREATEWNDW*>(lParam);
        if (create->lpcs->style & WS_CHILD) {
            // Counting starts at 1, so 0 never matches. With 3, the first two children are made,
            // the third is refused and later ones pass again.
            if (++current_->asked_ == current_->failing_)
                return 1; // refused: CreateWindowEx returns no window
            current_->made_.push_back(reinterpret_cast<HWND>(wParam));
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

bool PressThroughDialogManager(HWND top, UINT key, bool shift)
{
    BYTE keys[256]{};
    GetKeyboardState(keys);
    // The dialog manager reads Shift from the thread's key state, not from the message; the high
    // bit means held.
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
        // An entry that opens a menu is searched in depth and its own caption is never compared.
        if (const HMENU sub = GetSubMenu(menu, i)) {
            if (const UINT id = MenuCommand(sub, caption))
                return id;
            continue;
        }
        wchar_t text[128]{};
        GetMenuStringW(menu, static_cast<UINT>(i), text, 128, MF_BYPOSITION);
        // The match is exact, so the caption must include any "&" and the shortcut text after a
        // tab.
        if (FromWide(text) == caption)
            return GetMenuItemID(menu, i);
    }
    return 0;
}

namespace {

// Paints into a white bitmap of its own and returns the columns of its dark pixels.
std::pair<int, int> inkColumns(SIZE size, const std::function<void(HDC)>& paint)
{
    const HDC dc = CreateCompatibleDC(nullptr);
    BITMAPINFO info{};
    // The negative height puts the top row first, and 32-bit pixels leave no padding between rows,
    // so y * width + x finds a pixel.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), size.cx, -size.cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ old = SelectObject(dc, bitmap);
    RECT all{0, 0, size.cx, size.cy};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    paint(dc);
    // GDI may batch its drawing; the bits are complete only after the flush.
    GdiFlush();
    int first = size.cx;
    int last = -1;
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            const std::uint32_t pixel = pixels[y * size.cx + x];
            // Text, not the grey of a frame's lines nor the face colour behind a caption.
            const unsigned sum = (pixel & 0xFF) + ((pixel >> 8) & 0xFF) + ((pixel >> 16) & 0xFF);
            // Grey 100 sums to 300 and counts as ink; grey 160 sums to 480 and does not.
            if (sum < 3 * 128) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    // A bitmap still selected into a device context cannot be deleted.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return last < 0 ? std::pair{0, 0} : std::pair{first, last + 1};
}

} // namespace

std::pair<int, int> InkColumns(HWND control, int rows)
{
    RECT client{};
    GetClientRect(control, &client);
    return inkColumns({client.right, rows}, [control](HDC dc) {
        SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    });
}

std::pair<int, int> TextInkColumns(HFONT font, std::wstring_view text)
{
    const HDC screen = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(screen, font);
    RECT measured{};
    DrawTextW(screen, text.data(), static_cast<int>(text.size()), &measured, DT_SINGLELINE | DT_CALCRECT);
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    // Room on both sides for ink past the measured width.
    const int margin = measured.bottom;
    // Columns count from the bitmap's left edge, margin included: text measured 80 by 16 is drawn
    // from column 16 in a bitmap 112 wide.
    return inkColumns({measured.right + 2 * margin, measured.bottom}, [&](HDC dc) {
        SelectObject(dc, font);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(0, 0, 0));
        RECT at{margin, 0, margin + measured.right, measured.bottom};
        DrawTextW(dc, text.data(), static_cast<int>(text.size()), &at, DT_SINGLELINE | DT_NOCLIP);
    });
}

std::u16string LocaleDecimalSeparator()
{
    wchar_t separator[8]{};
    GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
    return FromWide(separator);
}

} // namespace velmuran::win32::testing
