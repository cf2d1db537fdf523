// Loaded into the program's process by the driver. A menu belongs to the process that made it
// and Wine answers other processes' questions about it with nothing, so the captions are read
// here, by a thread the driver starts in that process.
#include "menu_probe.hpp"

#include <string_view>

namespace {

// The id of the command reached through the captions in path (each level's caption as shown,
// access-key ampersand included), or MenuCommandNotFound.
DWORD FindCommand(HMENU menu, std::wstring_view path)
{
    while (menu) {
        const auto cut = path.find(L'\n');
        const std::wstring_view caption = path.substr(0, cut);
        const int count = GetMenuItemCount(menu);
        HMENU next = nullptr;
        for (int i = 0; i < count && !next; ++i) {
            wchar_t text[128] = {};
            const int length = GetMenuStringW(menu, static_cast<UINT>(i), text, 128, MF_BYPOSITION);
            if (std::wstring_view(text, static_cast<size_t>(length > 0 ? length : 0)) != caption)
                continue;
            if (cut == std::wstring_view::npos) {
                const UINT id = GetMenuItemID(menu, i);
                return id == static_cast<UINT>(-1) ? velmuran_e2e::MenuCommandNotFound : id;
            }
            next = GetSubMenu(menu, i);
        }
        if (!next)
            break;
        menu = next;
        path.remove_prefix(cut + 1);
    }
    return velmuran_e2e::MenuCommandNotFound;
}

} // namespace

// The start routine of the driver's remote thread; the thread's exit code is the answer.
extern "C" __declspec(dllexport) DWORD WINAPI FindMenuCommand(void* query)
{
    const auto* q = static_cast<const velmuran_e2e::MenuQuery*>(query);
    return FindCommand(GetMenu(q->window), q->path);
}
