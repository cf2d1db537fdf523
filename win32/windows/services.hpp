#pragma once

#include <functional>
#include <string_view>

#include <windows.h>

namespace velmuran::win32 {

// What the windows take from the system and tests replace: the message box and the end of the
// program's message loop.
struct HostServices {
    // A modal box with the prompt and an OK button, no icon, titled with the application title.
    std::function<void(HWND owner, std::u16string_view prompt)> showMessage;
    // The main window is gone: the program's message loop is to end.
    std::function<void()> programEnded;

    static HostServices System();
};

} // namespace velmuran::win32
