#include "win32/sysinfo/program_start.hpp"

#include "win32/text.hpp"

#include <windows.h>

namespace velmuran::win32 {

bool StartProgram(const std::u16string& path)
{
    if (path.empty())
        return false;
    // The path names the program itself, so neither spaces in it nor the search path can make
    // another program start; the command line only repeats it, quoted, as the program's argv[0].
    const std::wstring program = Wide(path);
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return false;
    // It runs on its own; nothing waits for it.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

} // namespace velmuran::win32
