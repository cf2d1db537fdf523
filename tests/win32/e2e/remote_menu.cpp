/*
 * Asks a probe DLL inside another process for a menu command's id. The first lookup writes the
 * DLL's path into memory allocated there, has a thread load it and works out where its entry point
 * lies. Each lookup then writes its query into that same block and takes the id from a thread's
 * exit code. Path and query share the block, so each thread must be done with it before the next
 * write.
 */
#include "remote_menu.hpp"

#include "menu_probe.hpp"

#include <psapi.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace velmuran_e2e {

RemoteMenu::RemoteMenu(HANDLE process, std::wstring probe) : process_(process), probe_(std::move(probe)) {}

RemoteMenu::~RemoteMenu()
{
    if (memory_)
        VirtualFreeEx(process_, memory_, 0, MEM_RELEASE);
}

std::optional<DWORD> RemoteMenu::RunRemote(LPTHREAD_START_ROUTINE start, void* argument)
{
    const HANDLE thread = CreateRemoteThread(process_, nullptr, 0, start, argument, 0, nullptr);
    if (!thread)
        return std::nullopt;
    DWORD code = 0;
    // A thread still running after ten seconds counts as no answer, like one that could not be
    // created.
    const bool done = WaitForSingleObject(thread, 10000) == WAIT_OBJECT_0 && GetExitCodeThread(thread, &code);
    CloseHandle(thread);
    if (!done)
        return std::nullopt;
    return code;
}

// LoadLibraryW started as a thread of the program loads the probe there; the probe's entry point
// lies at the same offset from its base as in the copy this process loads.
bool RemoteMenu::Load()
{
    memory_ = VirtualAllocEx(process_, nullptr, sizeof(MenuQuery), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    // The block is sized for a query but carries the path first: 520 bytes in a 64-bit build, so
    // at most 259 characters and the closing zero.
    if (!memory_ || probe_.size() >= sizeof(MenuQuery) / sizeof(wchar_t))
        return false;
    if (!WriteProcessMemory(process_, memory_, probe_.c_str(), (probe_.size() + 1) * sizeof(wchar_t), nullptr))
        return false;
    // Kernel32's own entry, not this program's import thunk; system DLLs sit at the same address
    // in every process.
    const auto loadLibrary = reinterpret_cast<LPTHREAD_START_ROUTINE>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "LoadLibraryW")));
    // An exit code has 32 bits and cannot hold a 64-bit module address, so it only tells failure
    // (0) from success; the base is looked up below.
    if (!RunRemote(loadLibrary, memory_).value_or(0))
        return false;

    std::vector<HMODULE> modules(512);
    DWORD needed = 0;
    if (!EnumProcessModules(process_, modules.data(), static_cast<DWORD>(modules.size() * sizeof(HMODULE)), &needed))
        return false;
    modules.resize(std::min<size_t>(modules.size(), needed / sizeof(HMODULE)));
    HMODULE remote = nullptr;
    for (const HMODULE module : modules) {
        wchar_t name[MAX_PATH] = {};
        if (GetModuleFileNameExW(process_, module, name, MAX_PATH) && lstrcmpiW(name, probe_.c_str()) == 0)
            remote = module;
    }
    const HMODULE local = LoadLibraryW(probe_.c_str());
    const auto entry = reinterpret_cast<const char*>(GetProcAddress(local, "FindMenuCommand"));
    if (!remote || !entry)
        return false;
    // With the entry 0x1000 past the local base, the thread starts at the remote base plus 0x1000.
    find_ = reinterpret_cast<LPTHREAD_START_ROUTINE>(reinterpret_cast<char*>(remote) +
                                                     (entry - reinterpret_cast<const char*>(local)));
    return true;
}

std::optional<UINT> RemoteMenu::FindCommand(HWND window, const std::wstring& path)
{
    if (!find_ && !Load())
        return std::nullopt;
    MenuQuery query{window, {}};
    if (path.size() >= std::size(query.path))
        return std::nullopt;
    // copy() writes no closing zero; the zero-filled array supplies it, hence the limit of 255
    // characters.
    path.copy(query.path, path.size());
    if (!WriteProcessMemory(process_, memory_, &query, sizeof query, nullptr))
        return std::nullopt;
    const auto id = RunRemote(find_, memory_);
    if (!id || *id == MenuCommandNotFound)
        return std::nullopt;
    return static_cast<UINT>(*id);
}

} // namespace velmuran_e2e
