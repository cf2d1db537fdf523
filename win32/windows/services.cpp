/*
 * Binds the services to Windows; programEnded posts WM_QUIT to the calling thread, so call it on
 * the message loop's thread.
 */
#include "core/app_info.hpp"

#include "win32/windows/services.hpp"
#include "win32/text.hpp"

namespace velmuran::win32 {

HostServices HostServices::System()
{
    return {
        [](HWND owner, std::u16string_view prompt) {
            MessageBoxW(owner, Wide(prompt).c_str(), Wide(AppTitle).c_str(), MB_OK);
        },
        [] { PostQuitMessage(0); },
    };
}

} // namespace velmuran::win32
