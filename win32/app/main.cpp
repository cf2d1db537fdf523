#include "win32/windows/form1_window.hpp"
#include "win32/windows/services.hpp"

#include <exception>
#include <optional>

#include <windows.h>

#include <commctrl.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand)
{
    using namespace velmuran::win32;
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);

    std::optional<Form1Window> window;
    try {
        window.emplace(HostServices::System());
    } catch (const std::exception&) {
        // Windows could not make the window (out of its resources): there is nothing to show.
        return 1;
    }
    window->Show(showCommand);

    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // The dialog manager gives Tab, the arrow keys and the access keys.
        if (!window->Handle() || !IsDialogMessageW(window->Handle(), &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return static_cast<int>(message.wParam);
}
