// Key presses for another process's windows, as the keyboard delivers them: to the window with
// the focus, translated and dispatched by the program's own message loop, so its menus, its
// dialog manager and its controls see what they would see from a user.
#pragma once
#include <windows.h>

namespace velmuran_e2e {

// The window of the thread that owns top that keys would reach: the focus when it lies in top,
// else top itself when it is the active window; nothing until top is the foreground window and
// one of these holds (while a window is still being shown, the focus can lie in the one before).
inline HWND InputTarget(HWND top)
{
    if (GetForegroundWindow() != top)
        return nullptr;
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(top, nullptr), &thread))
        return nullptr;
    if (thread.hwndFocus && (thread.hwndFocus == top || IsChild(top, thread.hwndFocus)))
        return thread.hwndFocus;
    return thread.hwndActive == top ? top : nullptr;
}

// A key pressed and released; with alt, while Alt is held (WM_SYSKEYDOWN with the context bit),
// which is how a menu bar's access key arrives.
inline void PostKey(HWND target, UINT key, bool alt = false)
{
    const LPARAM down = 1 | static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC) << 16)
                        | (alt ? static_cast<LPARAM>(KF_ALTDOWN) << 16 : 0);
    const LPARAM up = down | static_cast<LPARAM>(KF_REPEAT | KF_UP) << 16;
    PostMessageW(target, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, down);
    PostMessageW(target, alt ? WM_SYSKEYUP : WM_KEYUP, key, up);
}

} // namespace velmuran_e2e
