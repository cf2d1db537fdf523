// Finds menu commands by caption in another process's menu bar (see menu_probe.cpp).
#pragma once
#include <windows.h>

#include <optional>
#include <string>

namespace velmuran_e2e {

class RemoteMenu {
public:
    // process: opened with the rights CreateProcess gives; probe: full path of the probe DLL.
    RemoteMenu(HANDLE process, std::wstring probe);
    RemoteMenu(const RemoteMenu&) = delete;
    RemoteMenu& operator=(const RemoteMenu&) = delete;
    ~RemoteMenu();

    // The command id behind the captions in path ("&Datei\n&Ende"), or nothing when the menu has
    // no such item or the probe could not be loaded.
    std::optional<UINT> FindCommand(HWND window, const std::wstring& path);

private:
    bool Load();
    std::optional<DWORD> RunRemote(LPTHREAD_START_ROUTINE start, void* argument);

    HANDLE process_;
    std::wstring probe_;
    void* memory_ = nullptr;
    LPTHREAD_START_ROUTINE find_ = nullptr;
};

} // namespace velmuran_e2e
