// Started by the end-to-end tests in place of the system information program: leaves
// "<its own path>.started" holding the command line it was given, and ends.
#include <windows.h>

#include <string>

int main()
{
    std::wstring path(MAX_PATH, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0 || length >= path.size())
        return 1;
    path.resize(length);

    const HANDLE marker = CreateFileW((path + L".started").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (marker == INVALID_HANDLE_VALUE)
        return 1;
    const std::string commandLine = GetCommandLineA();
    DWORD written = 0;
    WriteFile(marker, commandLine.data(), static_cast<DWORD>(commandLine.size()), &written, nullptr);
    CloseHandle(marker);
    return 0;
}
