// What the driver hands the menu probe inside the program's process: the window whose menu bar
// to search and the captions on the way to a command, separated by '\n'.
#pragma once
#include <windows.h>

namespace velmuran_e2e {

struct MenuQuery {
    HWND window;
    wchar_t path[256];
};

// The probe's thread answers with the command id, or this when no item has those captions.
inline constexpr DWORD MenuCommandNotFound = 0xFFFFFFFF;

} // namespace velmuran_e2e
