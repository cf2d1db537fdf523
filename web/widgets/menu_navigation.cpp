/*
 * Holds the state of a menu bar (the open menu, the current entry and the tab stop) and turns each
 * input into a new state and a MenuOutcome, without touching a page. Key and Letter act at the
 * current entry, while AccessKey, BarKey and Click need none. The caller is expected to show the
 * state after each input, move the focus to match, and report where it went through Focused and
 * Left. An outcome with back set leaves the current entry as it is until Left clears it.
 */
#include "web/widgets/menu_navigation.hpp"

#include "core/ui/access_keys.hpp"

#include <algorithm>

namespace velmuran::web {

MenuNavigation::MenuNavigation(const WindowDesign& window) : window_(window)
{
    if (const auto bar = entriesOf(NoMenu); !bar.empty())
        tabStop_ = bar.front();
}

// The id serves as the index, so rows must stand in the table in id order, and NoMenu must be
// ruled out before the call.
const MenuDesign& MenuNavigation::row(MenuIndex entry) const { return window_.menus[static_cast<std::size_t>(entry)]; }

std::vector<MenuIndex> MenuNavigation::entriesOf(MenuIndex menu) const
{
    std::vector<MenuIndex> entries;
    for (const MenuDesign& entry : window_.menus) {
        // Separators are left out, so the arrow keys pass over them and none becomes the tab stop.
        if (entry.parent == menu && entry.kind != MenuKind::Separator)
            entries.push_back(entry.id);
    }
    return entries;
}

// The next entry of the same menu (or bar) in a direction, round at the ends; 2 and -2 mean the
// last and the first.
MenuIndex MenuNavigation::step(MenuIndex from, int direction) const
{
    const auto entries = entriesOf(row(from).parent);
    if (direction == 2)
        return entries.back();
    if (direction == -2)
        return entries.front();
    const auto at = std::find(entries.begin(), entries.end(), from) - entries.begin();
    const auto count = static_cast<std::ptrdiff_t>(entries.size());
    // Adding count keeps the remainder from going negative: with 4 entries, a step of -1 from 0
    // gives (0 - 1 + 4) % 4 = 3, and a step of 1 from 3 gives 8 % 4 = 0.
    return entries[static_cast<std::size_t>((at + direction + count) % count)];
}

void MenuNavigation::open(MenuIndex menu, int focusEntry)
{
    if (open_ != menu)
        Close();
    // A command on the bar has nothing to open, but the menu open before it has been shut by now.
    if (row(menu).kind != MenuKind::Menu)
        return;
    open_ = menu;
    const auto entries = entriesOf(menu);
    if (focusEntry != 0 && !entries.empty())
        current_ = focusEntry > 0 ? entries.front() : entries.back();
}

void MenuNavigation::toBar(MenuIndex entry)
{
    // The tab stop moves along with the focus on the bar, so Tab later comes back to the entry
    // last used. Moves inside a menu change current_ alone, as the tab stop stays on the bar.
    tabStop_ = entry;
    current_ = entry;
}

MenuOutcome MenuNavigation::run(MenuIndex entry)
{
    Close();
    return {.handled = true, .run = entry, .back = true};
}

bool MenuNavigation::Close()
{
    const bool wasOpen = open_ != NoMenu;
    open_ = NoMenu;
    return wasOpen;
}

MenuOutcome MenuNavigation::Key(MenuKey key)
{
    const MenuIndex at = current_;
    if (at == NoMenu)
        return {};
    const bool onBar = row(at).parent == NoMenu;
    switch (key) {
    case MenuKey::Left:
    case MenuKey::Right: {
        // From one menu to the next, open if one was open or the focus was in one.
        const MenuIndex next = step(onBar ? at : row(at).parent, key == MenuKey::Right ? 1 : -1);
        const bool wasOpen = Close();
        toBar(next);
        // With the focus inside a menu, Right shuts it and lands on the first entry of the next
        // one. On the bar with nothing open, just the bar entry changes.
        if (!onBar || wasOpen)
            open(next, 1);
        break;
    }
    case MenuKey::Home:
    case MenuKey::End:
        if (onBar)
            toBar(step(at, key == MenuKey::End ? 2 : -2));
        else
            current_ = step(at, key == MenuKey::End ? 2 : -2);
        break;
    case MenuKey::Up:
    case MenuKey::Down:
        // On the bar, Down opens the menu at its first entry and Up at its last; inside a menu
        // both step through it and wrap.
        if (onBar)
            open(at, key == MenuKey::Down ? 1 : -1);
        else
            current_ = step(at, key == MenuKey::Down ? 1 : -1);
        break;
    case MenuKey::Choose:
        if (row(at).kind != MenuKind::Menu)
            return run(at);
        open(at, 1);
        break;
    case MenuKey::Escape:
        // Out of a menu to its entry on the bar; from the bar back to where the focus came from.
        if (!onBar) {
            Close();
            toBar(row(at).parent);
        } else if (!Close()) {
            // Reached when no menu was left to shut. From inside a menu it thus takes two presses
            // of Esc to leave: one to the bar entry, one out of the bar.
            return {.handled = true, .back = true};
        }
        break;
    case MenuKey::Tab:
        Close();
        return {}; // on to the next stop, as everywhere
    }
    return {.handled = true};
}

MenuOutcome MenuNavigation::Letter(char16_t letter)
{
    if (current_ == NoMenu || row(current_).parent == NoMenu)
        return {};
    // Looks among the entries of the current menu, so the same letter may mark entries in
    // different menus.
    const MenuIndex entry = AccessKeyTargetOf(window_, letter, false, row(current_).parent).menu;
    return entry == NoMenu ? MenuOutcome{} : run(entry);
}

MenuOutcome MenuNavigation::AccessKey(char16_t letter)
{
    const MenuIndex entry = AccessKeyTargetOf(window_, letter, true).menu;
    if (entry == NoMenu)
        return {};
    if (row(entry).kind != MenuKind::Menu)
        return run(entry);
    // The bar entry comes first, because open then moves current_ on to the menu's first entry. In
    // the other order the focus would end on the bar.
    toBar(entry);
    open(entry, 1);
    return {.handled = true};
}

MenuOutcome MenuNavigation::BarKey()
{
    if (current_ != NoMenu) {
        Close();
        return {.handled = true, .back = true};
    }
    EnterBar();
    return {.handled = true};
}

void MenuNavigation::EnterBar()
{
    if (const auto bar = entriesOf(NoMenu); !bar.empty())
        toBar(bar.front());
}

MenuOutcome MenuNavigation::Click(MenuIndex entry)
{
    switch (row(entry).kind) {
    case MenuKind::Menu:
        if (open_ == entry)
            Close();
        else
            open(entry, 0);
        break;
    case MenuKind::Command:
        return run(entry);
    case MenuKind::Separator:
        break;
    }
    return {.handled = true};
}

void MenuNavigation::Focused(MenuIndex entry) { current_ = entry; }

void MenuNavigation::Left()
{
    // With no current entry, the caller has nothing to focus when it next shows the state.
    current_ = NoMenu;
    Close();
}

} // namespace velmuran::web
