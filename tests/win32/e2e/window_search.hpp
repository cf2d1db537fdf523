// Finding another process's windows by what a user sees of them: title, kind, owner.
#pragma once
#include <windows.h>

#include <functional>
#include <string>

namespace velmuran_e2e {

inline std::wstring WindowText(HWND window)
{
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

inline bool HasTitle(HWND window, const std::wstring& title) { return WindowText(window) == title; }

inline bool HasClass(HWND window, const wchar_t* name)
{
    wchar_t actual[64] = {};
    GetClassNameW(window, actual, 64);
    return lstrcmpiW(actual, name) == 0;
}

// The text of a dialog's control, asked of its own process (WM_GETTEXT).
inline std::wstring DialogItemText(HWND dialog, int id)
{
    wchar_t text[1024] = {};
    GetDlgItemTextW(dialog, id, text, 1024);
    return text;
}

// The first visible top-level window of the process that matches.
inline HWND FindTopWindow(DWORD processId, const std::function<bool(HWND)>& matches)
{
    struct Search {
        DWORD processId;
        const std::function<bool(HWND)>* matches;
        HWND found;
    } search{processId, &matches, nullptr};
    EnumWindows(
        [](HWND window, LPARAM param) -> BOOL {
            auto* s = reinterpret_cast<Search*>(param);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner != s->processId || !IsWindowVisible(window) || !(*s->matches)(window))
                return TRUE;
            s->found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The first child window, at any depth, that matches.
inline HWND FindChild(HWND parent, const std::function<bool(HWND)>& matches)
{
    struct Search {
        const std::function<bool(HWND)>* matches;
        HWND found;
    } search{&matches, nullptr};
    EnumChildWindows(
        parent,
        [](HWND window, LPARAM param) -> BOOL {
            auto* s = reinterpret_cast<Search*>(param);
            if (!(*s->matches)(window))
                return TRUE;
            s->found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

} // namespace velmuran_e2e
