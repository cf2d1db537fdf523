#include "win32/sysinfo/windows_sys_info_host.hpp"

#include <utility>

#include <windows.h>

namespace velmuran {
namespace {

std::wstring wide(const std::u16string& text)
{
    return {text.begin(), text.end()};
}

} // namespace

WindowsSysInfoHost::WindowsSysInfoHost(ShowMessageFunction showMessage) : showMessage_(std::move(showMessage)) {}

std::u16string WindowsSysInfoHost::FindFile(const std::u16string& path)
{
    if (path.empty())
        return {};
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW(wide(path).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return {};
    std::u16string name;
    do {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
            const std::wstring_view fileName(found.cFileName);
            name.assign(fileName.begin(), fileName.end());
            break;
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return name;
}

bool WindowsSysInfoHost::LaunchProgram(const std::u16string& path)
{
    if (path.empty())
        return false;
    // The path names the program itself, so neither spaces in it nor the search path can make
    // another program start; the command line only repeats it, quoted, as the program's argv[0].
    const std::wstring program = wide(path);
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return false;
    // It runs on its own; nothing waits for it.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

void WindowsSysInfoHost::ShowMessage(const std::u16string& prompt)
{
    showMessage_(prompt);
}

} // namespace velmuran
