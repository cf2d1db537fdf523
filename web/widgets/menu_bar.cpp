/*
 * Builds a window's menus as elements of the page, or finds them there, and works them as a menu
 * bar. DrawMenus and FindMenus both give the entries and popups by menu row, and the bar is made
 * with the result. Events reach Handle, which passes them to the MenuNavigation; show then
 * compares the navigation's state with what the page shows, changes what differs, moves the focus
 * and runs a chosen command. Moving the focus raises Focus and Blur events, which come back
 * through Handle and tell the navigation where the focus is.
 */
#include "web/widgets/menu_bar.hpp"

#include "core/ui/access_keys.hpp"
#include "core/ui/design_rules.hpp"
#include "web/widgets/caption.hpp"

#include <algorithm>
#include <optional>
#include <string>

namespace velmuran::web {
namespace {

constexpr unsigned ItemEvents = Bit(EventType::Click) | Bit(EventType::KeyDown) | Bit(EventType::MouseDown)
                                | Bit(EventType::Focus) | Bit(EventType::Blur);

// Enter and Space both mean Choose. A key outside the table gives nullopt, and handleKey then
// tries it as an access key.
std::optional<MenuKey> menuKeyOf(std::u16string_view key)
{
    struct Name {
        std::u16string_view key;
        MenuKey menuKey;
    };
    static constexpr Name Names[] = {
        {u"ArrowLeft", MenuKey::Left}, {u"ArrowRight", MenuKey::Right}, {u"ArrowUp", MenuKey::Up},
        {u"ArrowDown", MenuKey::Down}, {u"Home", MenuKey::Home},        {u"End", MenuKey::End},
        {u"Enter", MenuKey::Choose},   {u" ", MenuKey::Choose},         {u"Escape", MenuKey::Escape},
        {u"Tab", MenuKey::Tab},
    };
    const auto* found =
        std::find_if(std::begin(Names), std::end(Names), [key](const Name& name) { return name.key == key; });
    return found == std::end(Names) ? std::nullopt : std::optional(found->menuKey);
}

} // namespace

MenuElements DrawMenus(const WindowDesign& window, Node bar)
{
    SetAttribute(bar, "role", "menubar");
    SetAttribute(bar, "aria-label", window.caption);
    // Both lists are indexed by row id, so the ids must lie between 0 and one less than the number
    // of rows. Rows that are no menu keep NoNode in popups.
    MenuElements elements{std::vector<Node>(window.menus.size(), NoNode),
                          std::vector<Node>(window.menus.size(), NoNode)};
    bool first = true;
    for (const MenuDesign& row : window.menus) {
        const auto at = static_cast<std::size_t>(row.id);
        // A sound table lists every menu before its entries.
        const bool onBar = row.parent == NoMenu;
        const Node parent = onBar ? Create("div", bar) : elements.popups[static_cast<std::size_t>(row.parent)];
        if (onBar) {
            SetAttribute(parent, "role", "none");
            AddClass(parent, "menu-entry");
        }
        const Node item = Create("div", parent);
        elements.items[at] = item;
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
        // Used up by the first bar entry that is not a separator, the same one MenuNavigation
        // takes as its tab stop, so shownTabStop_ agrees with the page from the start.
        first = first && !onBar;
        if (const auto key = AccessKey(row.caption))
            SetAttribute(item, "aria-keyshortcuts", (onBar ? u"Alt+" : u"") + std::u16string(1, FoldAccessKey(*key)));
        if (row.kind == MenuKind::Menu) {
            SetAttribute(item, "aria-haspopup", "menu");
            SetAttribute(item, "aria-expanded", "false");
            // Made after the entry, so that it is child 1 of the element around both, where
            // FindMenus looks for it.
            const Node popup = Create("div", parent);
            elements.popups[at] = popup;
            SetAttribute(popup, "role", "menu");
            SetAttribute(popup, "aria-labelledby", std::string(row.name));
            AddClass(popup, "menu");
            SetHidden(popup, true);
        }
    }
    return elements;
}

MenuElements FindMenus(const WindowDesign& window)
{
    MenuElements elements{std::vector<Node>(window.menus.size(), NoNode),
                          std::vector<Node>(window.menus.size(), NoNode)};
    for (const MenuDesign& row : window.menus) {
        const auto at = static_cast<std::size_t>(row.id);
        elements.items[at] = ById(row.name);
        // A menu's entries follow its entry on the bar, in the element around both.
        if (row.kind == MenuKind::Menu)
            elements.popups[at] = ChildAt(Parent(elements.items[at]), 1);
    }
    return elements;
}

// The navigation keeps a reference to the window, which must outlive the bar. shownTabStop_ reads
// navigation_, which is declared before it and so is built first. The menus must be shut at this
// point, since shownOpen_ starts at NoMenu.
MenuBar::MenuBar(const WindowDesign& window, Node bar, MenuElements elements, Pick pick)
    : bar_(bar),
      elements_(std::move(elements)),
      pick_(std::move(pick)),
      navigation_(window),
      shownTabStop_(navigation_.TabStop())
{
    for (const MenuDesign& row : window.menus) {
        if (row.kind != MenuKind::Separator)
            Listen(elements_.items[static_cast<std::size_t>(row.id)], ItemEvents, *this);
    }
    Listen(bar_, Bit(EventType::MouseDown), *this);
    Listen(DocumentNode, Bit(EventType::MouseDown), *this);
}

// The menu elements lose their listeners when they are removed from the page. The document stays,
// so without this call it would go on handing presses to a destroyed bar.
MenuBar::~MenuBar() { Unlisten(DocumentNode, *this); }

MenuIndex MenuBar::indexOf(Node node) const
{
    const auto found = std::find(elements_.items.begin(), elements_.items.end(), node);
    return node == NoNode || found == elements_.items.end() ? NoMenu
                                                            : static_cast<MenuIndex>(found - elements_.items.begin());
}

bool MenuBar::isInside(Node node) const
{
    // popups holds NoNode for rows that are no menu, so without the first test a focus that goes
    // nowhere (related is NoNode) would count as inside, and its Blur would not shut the menu.
    return node != NoNode
           && (node == bar_ || indexOf(node) != NoMenu
               || std::find(elements_.popups.begin(), elements_.popups.end(), node) != elements_.popups.end());
}

bool MenuBar::show(const MenuOutcome& outcome)
{
    const auto item = [this](MenuIndex entry) { return elements_.items[static_cast<std::size_t>(entry)]; };
    // Going from menu 1 to menu 4 hides 1 and shows 4; going from menu 1 to none just hides 1.
    // This comes before the focus moves, because an entry in a hidden popup cannot take it.
    if (navigation_.Open() != shownOpen_) {
        for (const MenuIndex menu : {shownOpen_, navigation_.Open()}) {
            if (menu == NoMenu)
                continue;
            const bool open = menu == navigation_.Open();
            SetHidden(elements_.popups[static_cast<std::size_t>(menu)], !open);
            SetAttribute(item(menu), "aria-expanded", open ? "true" : "false");
        }
        shownOpen_ = navigation_.Open();
    }
    if (navigation_.TabStop() != shownTabStop_) {
        SetAttribute(item(shownTabStop_), "tabindex", "-1");
        shownTabStop_ = navigation_.TabStop();
        SetAttribute(item(shownTabStop_), "tabindex", "0");
    }
    if (outcome.back) {
        // Back where the keyboard came from before the command runs, so that a message it shows
        // returns the focus there too.
        const Node back = returnTo_;
        // Good for one return: the next Focus event that comes from outside the bar records a new
        // place.
        returnTo_ = NoNode;
        // A command chosen with the pointer asks for the way back too, but then the focus may
        // never have left the window, and it is left alone.
        if (back != NoNode && isInside(ActiveElement()))
            Focus(back);
    } else if (const MenuIndex current = navigation_.Current(); current != NoMenu && ActiveElement() != item(current)) {
        Focus(item(current));
    }
    // Comes last, when the menu is shut and the focus is back; no member is read after it.
    if (outcome.run != NoMenu)
        pick_(outcome.run);
    return outcome.handled;
}

bool MenuBar::AccessKeyPressed(char16_t letter) { return show(navigation_.AccessKey(letter)); }

void MenuBar::BarKeyPressed() { show(navigation_.BarKey()); }

bool MenuBar::Close()
{
    const bool closed = navigation_.Close();
    show();
    return closed;
}

bool MenuBar::handleKey(const Event& event)
{
    // Looked up before the letters, so Space chooses the current entry and is not tried as an
    // access key.
    if (const auto key = menuKeyOf(event.key))
        return show(navigation_.Key(*key));
    // In an open menu an entry's access key alone chooses it.
    if (!event.alt && !event.ctrl && !event.meta && event.letter != u'\0')
        return show(navigation_.Letter(event.letter));
    return false;
}

bool MenuBar::Handle(const Event& event)
{
    // The listeners run from the inside out: a press on an entry passes the bar, which sets
    // pressInBar_, and then the document, which leaves the menu alone. A press elsewhere reaches
    // just the document and shuts it.
    if (event.node == DocumentNode) {
        // A press anywhere else closes a menu opened by the pointer; the bar saw its own first.
        if (!pressInBar_)
            Close();
        // Left set, it would make the next press outside the bar keep the menu open.
        pressInBar_ = false;
        return false;
    }
    if (event.node == bar_) {
        pressInBar_ = true;
        return true; // the pointer leaves the focus where it is
    }
    const MenuIndex at = indexOf(event.node);
    switch (event.type) {
    // Cancelling the press keeps the browser from focusing the entry; the Click that follows does
    // the work.
    case EventType::MouseDown:
        return true;
    case EventType::Click:
        return show(navigation_.Click(at));
    case EventType::KeyDown:
        return handleKey(event);
    case EventType::Focus:
        // Moving from entry to entry keeps the first place: from a text field to the bar and on
        // into a menu, returnTo_ is still the field.
        if (!isInside(event.related))
            returnTo_ = event.related;
        navigation_.Focused(at);
        return false;
    case EventType::Blur:
        // An arrow key also blurs the old entry, but related is then another entry and the menu
        // stays open. On a real departure Left clears the current entry first, so show does not
        // pull the focus back.
        if (!isInside(event.related)) {
            navigation_.Left();
            show();
        }
        return false;
    default:
        return false;
    }
}

} // namespace velmuran::web
