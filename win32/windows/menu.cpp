#include "win32/windows/menu.hpp"

#include "win32/windows/text.hpp"

#include <map>
#include <stdexcept>
#include <string>

namespace velmuran::win32 {

RenderedMenu::RenderedMenu(std::span<const MenuDesign> menus, int firstId)
    : menus_(menus), firstId_(firstId), bar_(CreateMenu())
{
    std::map<std::string_view, HMENU> popups;
    for (std::size_t i = 0; i < menus.size(); ++i) {
        const MenuDesign& row = menus[i];
        HMENU parent = bar_;
        if (!row.parent.empty()) {
            const auto found = popups.find(row.parent);
            if (found == popups.end())
                throw std::logic_error("menu entry " + std::string(row.name) + " has no menu " + std::string(row.parent));
            parent = found->second;
        }
        const std::wstring caption = Wide(row.caption);
        switch (row.kind) {
        case MenuKind::Menu: {
            const HMENU popup = CreatePopupMenu();
            popups[row.name] = popup;
            AppendMenuW(parent, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(popup), caption.c_str());
            break;
        }
        case MenuKind::Command:
            AppendMenuW(parent, MF_STRING, static_cast<UINT_PTR>(firstId + static_cast<int>(i)), caption.c_str());
            break;
        case MenuKind::Separator:
            AppendMenuW(parent, MF_SEPARATOR, 0, nullptr);
            break;
        }
    }
}

RenderedMenu::~RenderedMenu()
{
    if (!attached_)
        DestroyMenu(bar_);
}

void RenderedMenu::AttachTo(HWND window)
{
    if (GetMenu(window) != bar_) // not already given when the window was made
        SetMenu(window, bar_);
    attached_ = true;
}

std::string_view RenderedMenu::NameOf(int id) const
{
    const int index = id - firstId_;
    if (index < 0 || index >= static_cast<int>(menus_.size()) || menus_[static_cast<std::size_t>(index)].kind != MenuKind::Command)
        return {};
    return menus_[static_cast<std::size_t>(index)].name;
}

int RenderedMenu::IdOf(std::string_view name) const
{
    for (std::size_t i = 0; i < menus_.size(); ++i) {
        if (menus_[i].name == name && menus_[i].kind == MenuKind::Command)
            return firstId_ + static_cast<int>(i);
    }
    throw std::logic_error("the menu has no command " + std::string(name));
}

} // namespace velmuran::win32
