/*
 * Builds a menu bar from a table of rows in one pass and turns command ids back into row indexes.
 * The bar belongs to this object until AttachTo hands it to a window. The rows are held as a span,
 * so the table must outlive the object.
 */
#include "win32/windows/menu.hpp"

#include "win32/text.hpp"

#include <string>
#include <vector>

namespace velmuran::win32 {

RenderedMenu::RenderedMenu(std::span<const MenuDesign> menus, int firstId)
    : menus_(menus), firstId_(firstId), bar_(CreateMenu())
{
    // Every entry stands under a menu listed before it (checked when the table is compiled).
    std::vector<HMENU> popups(menus.size(), nullptr);
    for (const MenuDesign& row : menus) {
        const HMENU parent = row.parent == NoMenu ? bar_ : popups[static_cast<std::size_t>(row.parent)];
        const std::wstring caption = Wide(row.caption);
        switch (row.kind) {
        case MenuKind::Menu: {
            const HMENU popup = CreatePopupMenu();
            // Kept by id for the rows below it to find their parent, so ids have to stay within
            // the table's size.
            popups[static_cast<std::size_t>(row.id)] = popup;
            AppendMenuW(parent, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(popup), caption.c_str());
            break;
        }
        case MenuKind::Command:
            AppendMenuW(parent, MF_STRING, static_cast<UINT_PTR>(firstId) + static_cast<UINT_PTR>(row.id),
                        caption.c_str());
            break;
        case MenuKind::Separator:
            AppendMenuW(parent, MF_SEPARATOR, 0, nullptr);
            break;
        }
    }
}

RenderedMenu::~RenderedMenu()
{
    // Destroying the bar destroys its submenus too; an attached bar is the window's to destroy.
    if (!attached_)
        DestroyMenu(bar_);
}

void RenderedMenu::AttachTo(HWND window)
{
    if (GetMenu(window) != bar_) // not already given when the window was made
        SetMenu(window, bar_);
    attached_ = true;
}

std::optional<MenuIndex> RenderedMenu::CommandAt(int id) const
{
    // With firstId 100, id 103 gives index 3, which counts only if that row is a command.
    const int index = id - firstId_;
    if (index < 0 || index >= static_cast<int>(menus_.size())
        || menus_[static_cast<std::size_t>(index)].kind != MenuKind::Command)
        return std::nullopt;
    return index;
}

} // namespace velmuran::win32
