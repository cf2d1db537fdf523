/*
 * Builds a menu bar in the page from a window's menu table and drives it by pointer and keyboard.
 * Handle receives the events of the drawn entries, turns a node back into its row, and either
 * opens or closes a popup or ends in activate, which hands the chosen row to pick_. The state is
 * small: open_ holds the one popup on show, and returnTo_ the element that had the focus before it
 * entered the bar. Both are settled before pick_ runs, since a command may move the focus itself.
 */
#include "web/windows/menu_bar.hpp"

#include "core/ui/access_keys.hpp"
#include "core/ui/design_rules.hpp"
#include "web/windows/renderer.hpp"

#include <algorithm>
#include <string>

namespace velmuran::web {
namespace {

constexpr unsigned ItemEvents = Bit(EventType::Click) | Bit(EventType::KeyDown) | Bit(EventType::MouseDown)
    | Bit(EventType::Focus) | Bit(EventType::Blur);

// The letter of a key press: from the physical key, which Alt leaves alone on every layout.
char16_t letterOf(const Event& event)
{
    if (event.code.size() == 4 && event.code.starts_with(u"Key"))
        return event.code[3];
    // Keys without a "Key" code, such as digits, fall back to the character typed; a named key
    // such as "Enter" is longer than one character and gives none.
    return event.key.size() == 1 ? FoldAccessKey(event.key[0]) : u'\0';
}

} // namespace

MenuBar::MenuBar(const WindowDesign& window, Node bar, Pick pick)
    : window_(window)
    , bar_(bar)
    , pick_(std::move(pick))
{
    SetAttribute(bar_, "role", "menubar");
    SetAttribute(bar_, "aria-label", window_.caption);
    // Both lists are indexed by a row's id, so ids must run from 0 to the number of rows less one.
    // Rows that open no popup keep NoNode in popups_.
    items_.assign(window_.menus.size(), NoNode);
    popups_.assign(window_.menus.size(), NoNode);
    bool first = true;
    for (const MenuDesign& row : window_.menus) {
        const auto at = static_cast<std::size_t>(row.id);
        // A sound table lists every menu before its entries.
        const bool onBar = row.parent == NoMenu;
        const Node parent = onBar ? Create("div", bar_) : popups_[static_cast<std::size_t>(row.parent)];
        if (onBar) {
            SetAttribute(parent, "role", "none");
            AddClass(parent, "menu-entry");
        }
        const Node item = Create("div", parent);
        items_[at] = item;
        SetAttribute(item, "id", std::string(row.name));
        if (row.kind == MenuKind::Separator) {
            SetAttribute(item, "role", "separator");
            continue;
        }
        SetAttribute(item, "role", "menuitem");
        AddClass(item, "menuitem");
        WriteCaption(item, row.caption);
        // Only the bar is a tab stop, at one entry at a time.
        SetAttribute(item, "tabindex", onBar && first ? "0" : "-1");
        // Stays true until the first bar entry is drawn, so three bar entries get tabindex 0, -1
        // and -1.
        first = first && !onBar;
        if (const auto key = AccessKey(row.caption))
            SetAttribute(item, "aria-keyshortcuts", (onBar ? u"Alt+" : u"") + std::u16string(1, FoldAccessKey(*key)));
        if (row.kind == MenuKind::Menu) {
            SetAttribute(item, "aria-haspopup", "menu");
            SetAttribute(item, "aria-expanded", "false");
            // The popup is a sibling of its entry, stored before the rows it will hold are
            // reached, as they look up their parent in popups_.
            const Node popup = Create("div", parent);
            popups_[at] = popup;
            SetAttribute(popup, "role", "menu");
            SetAttribute(popup, "aria-labelledby", std::string(row.name));
            AddClass(popup, "menu");
            SetHidden(popup, true);
        }
        Listen(item, ItemEvents, *this);
    }
    Listen(bar_, Bit(EventType::MouseDown), *this);
    Listen(DocumentNode, Bit(EventType::MouseDown), *this);
}

MenuBar::~MenuBar()
{
    // The document outlives the bar and would go on sending presses to a destroyed listener.
    Unlisten(DocumentNode, *this);
}

MenuIndex MenuBar::indexOf(Node node) const
{
    const auto found = std::find(items_.begin(), items_.end(), node);
    return node == NoNode || found == items_.end() ? NoMenu : static_cast<MenuIndex>(found - items_.begin());
}

bool MenuBar::isInside(Node node) const
{
    return node == bar_ || indexOf(node) != NoMenu || std::find(popups_.begin(), popups_.end(), node) != popups_.end();
}

std::vector<MenuIndex> MenuBar::entriesOf(MenuIndex menu) const
{
    std::vector<MenuIndex> entries;
    for (const MenuDesign& row : window_.menus) {
        // Separators are left out, so arrow keys pass over them and they are never the first or
        // last entry.
        if (row.parent == menu && row.kind != MenuKind::Separator)
            entries.push_back(row.id);
    }
    return entries;
}

// The next entry of the same menu (or bar) in a direction, round at the ends; 2 and -2 mean the
// last and the first.
MenuIndex MenuBar::step(MenuIndex from, int direction) const
{
    const auto entries = entriesOf(window_.menus[static_cast<std::size_t>(from)].parent);
    if (direction == 2)
        return entries.back();
    if (direction == -2)
        return entries.front();
    const auto at = std::find(entries.begin(), entries.end(), from) - entries.begin();
    const auto count = static_cast<std::ptrdiff_t>(entries.size());
    // Adding count keeps the sum from going negative: of 3 entries, -1 from the first gives (0 - 1
    // + 3) % 3 = 2, the last, and 1 from the last gives (2 + 1 + 3) % 3 = 0.
    return entries[static_cast<std::size_t>((at + direction + count) % count)];
}

void MenuBar::open(MenuIndex menu, int focusEntry)
{
    if (open_ != menu)
        Close();
    // Callers need not check the kind: for a command on the bar this only closes what was open.
    if (window_.menus[static_cast<std::size_t>(menu)].kind != MenuKind::Menu)
        return;
    open_ = menu;
    SetHidden(popups_[static_cast<std::size_t>(menu)], false);
    SetAttribute(items_[static_cast<std::size_t>(menu)], "aria-expanded", "true");
    const auto entries = entriesOf(menu);
    if (focusEntry != 0 && !entries.empty())
        Focus(items_[static_cast<std::size_t>(focusEntry > 0 ? entries.front() : entries.back())]);
}

bool MenuBar::Close()
{
    if (open_ == NoMenu)
        return false;
    const MenuIndex menu = open_;
    // Cleared before the popup is hidden, so that a Blur arriving through Handle finds nothing
    // left to close.
    open_ = NoMenu;
    SetHidden(popups_[static_cast<std::size_t>(menu)], true);
    SetAttribute(items_[static_cast<std::size_t>(menu)], "aria-expanded", "false");
    return true;
}

void MenuBar::focusBarEntry(MenuIndex entry)
{
    for (const MenuIndex other : entriesOf(NoMenu))
        SetAttribute(items_[static_cast<std::size_t>(other)], "tabindex", other == entry ? "0" : "-1");
    Focus(items_[static_cast<std::size_t>(entry)]);
}

void MenuBar::activate(MenuIndex entry)
{
    Close();
    // Back where the keyboard came from before the command runs, so that a message it shows
    // returns the focus there too.
    const Node back = returnTo_;
    returnTo_ = NoNode;
    if (back != NoNode && isInside(ActiveElement()))
        Focus(back);
    pick_(entry);
}

bool MenuBar::AccessKeyPressed(char16_t key)
{
    const MenuIndex entry = AccessKeyTargetOf(window_, key, true).menu;
    if (entry == NoMenu)
        return false;
    if (window_.menus[static_cast<std::size_t>(entry)].kind == MenuKind::Menu) {
        // Focusing the bar entry first lets Handle record where the keyboard came from; open then
        // moves the focus on into the popup. The other way round, the focus would end on the bar.
        focusBarEntry(entry);
        open(entry, 1);
    } else {
        Close();
        pick_(entry);
    }
    return true;
}

void MenuBar::EnterByKeyboard()
{
    const auto entries = entriesOf(NoMenu);
    if (!entries.empty())
        focusBarEntry(entries.front());
}

bool MenuBar::handleKey(MenuIndex at, const Event& event)
{
    const MenuDesign& row = window_.menus[static_cast<std::size_t>(at)];
    const bool onBar = row.parent == NoMenu;
    const std::u16string& key = event.key;
    // Left and Right work along the bar even from inside a popup, whose parent is then the entry
    // to step from. wasOpen is read before Close clears it: with a menu showing, the neighbour's
    // menu opens too, otherwise only the focus moves.
    const auto barStep = [&](int direction) {
        const MenuIndex barEntry = onBar ? at : row.parent;
        const MenuIndex next = step(barEntry, direction);
        const bool wasOpen = open_ != NoMenu;
        Close();
        focusBarEntry(next);
        if (!onBar || wasOpen)
            open(next, 1);
    };
    if (key == u"ArrowRight" || key == u"ArrowLeft") {
        barStep(key == u"ArrowRight" ? 1 : -1);
    } else if (key == u"Home" || key == u"End") {
        const int direction = key == u"End" ? 2 : -2;
        if (onBar)
            focusBarEntry(step(at, direction));
        else
            Focus(items_[static_cast<std::size_t>(step(at, direction))]);
    } else if (key == u"ArrowDown" || key == u"ArrowUp") {
        const int direction = key == u"ArrowDown" ? 1 : -1;
        if (onBar)
            open(at, direction);
        else
            Focus(items_[static_cast<std::size_t>(step(at, direction))]);
    } else if (key == u"Enter" || key == u" ") {
        if (row.kind == MenuKind::Menu)
            open(at, 1);
        else
            activate(at);
    } else if (key == u"Escape") {
        // Escape goes back one level at a time. Close is called for its effect as well as its
        // answer: on the bar, one press shuts an open menu and the next returns the focus.
        if (!onBar) {
            Close();
            focusBarEntry(row.parent);
        } else if (!Close() && returnTo_ != NoNode) {
            const Node back = returnTo_;
            returnTo_ = NoNode;
            Focus(back);
        }
    } else if (key == u"Tab") {
        Close();
        return false; // on to the next stop, as everywhere
    } else if (!onBar && !event.alt && !event.ctrl && !event.meta && letterOf(event) != u'\0') {
        // In an open menu an entry's access key alone chooses it.
        const MenuIndex entry = AccessKeyTargetOf(window_, letterOf(event), false, row.parent).menu;
        if (entry == NoMenu)
            return false;
        activate(entry);
        return true;
    } else {
        return false;
    }
    return true;
}

bool MenuBar::Handle(const Event& event)
{
    if (event.node == DocumentNode) {
        // A press anywhere else closes a menu opened by the pointer.
        if (!isInside(event.target))
            Close();
        return false;
    }
    if (event.node == bar_)
        return true; // the pointer leaves the focus where it is
    const MenuIndex at = indexOf(event.node);
    if (at == NoMenu)
        return false;
    const MenuDesign& row = window_.menus[static_cast<std::size_t>(at)];
    switch (event.type) {
    case EventType::MouseDown:
        return true;
    case EventType::Click:
        if (row.kind == MenuKind::Menu) {
            if (open_ == at)
                Close();
            else
                open(at, 0);
        } else if (row.kind == MenuKind::Command) {
            activate(at);
        }
        return true;
    case EventType::KeyDown:
        return handleKey(at, event);
    case EventType::Focus:
        // Only an arrival from outside is recorded. Going from a text field to one entry and by
        // arrow to the next, the second Focus has the first entry as related, so returnTo_ is
        // still the field.
        if (!isInside(event.related))
            returnTo_ = event.related;
        return false;
    case EventType::Blur:
        // Stepping from one entry to another also blurs the first, and must not close the menu.
        if (!isInside(event.related))
            Close();
        return false;
    default:
        return false;
    }
}

} // namespace velmuran::web
