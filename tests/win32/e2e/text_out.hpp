// The driver's lines, in UTF-8 whatever the console's code page, for the scripts to compare.
#pragma once
#include <windows.h>

#include <string>

namespace velmuran_e2e {

inline void Write(DWORD stream, const std::string& bytes)
{
    DWORD written = 0;
    WriteFile(GetStdHandle(stream), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

inline void Print(const std::wstring& line)
{
    const std::wstring text = line + L"\n";
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr, nullptr);
    Write(STD_OUTPUT_HANDLE, bytes);
}

inline void PrintError(const std::string& message) { Write(STD_ERROR_HANDLE, "driver: " + message + "\n"); }

} // namespace velmuran_e2e
