#include "core/app_info.hpp"

#include "win32/windows/form1_window.hpp"
#include "win32/windows/host_services.hpp"
#include "win32/windows/text.hpp"

#include <exception>
#include <memory>

#include <windows.h>

#include <commctrl.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand)
{
    using namespace velmuran::win32;
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);

    std::unique_ptr<Form1Window> window;
    try {
        window = std::make_unique<Form1Window>(HostServices::System());
    } catch (const std::exception& error) {
        // A control the program looks for and does not find: stop here, saying which.
        MessageBoxW(nullptr, WideAscii(error.what()).c_str(), Wide(velmuran::AppTitle).c_str(), MB_OK | MB_ICONERROR);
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
