#pragma once

#include "core/ui/window_design.hpp"

#include <cstdint>
#include <vector>

// How the keyboard and the pointer move through a window's menu bar, apart from any page: which
// menu is open, which entry has the focus, which entry is the bar's one tab stop, and what the
// arrow keys, Home, End, Enter, Esc and the captions' access keys do. The menu bar widget shows
// the state and hands in what the user did.
namespace velmuran::web {

// The keys of a menu bar: arrows, Home and End, Enter or Space, Esc, Tab.
enum class MenuKey : std::uint8_t { Left, Right, Up, Down, Home, End, Choose, Escape, Tab };

// What follows from an input, besides the new state.
struct MenuOutcome {
    bool handled = false;   // the input was the bar's: the browser does nothing more with it
    MenuIndex run = NoMenu; // a command chosen
    bool back = false;      // the focus goes back to where it was before the bar took it

    friend bool operator==(const MenuOutcome&, const MenuOutcome&) = default;
};

class MenuNavigation {
public:
    explicit MenuNavigation(const WindowDesign& window);

    [[nodiscard]] MenuIndex Open() const { return open_; }       // the open menu, or NoMenu
    [[nodiscard]] MenuIndex Current() const { return current_; } // the entry with the focus, or NoMenu
    [[nodiscard]] MenuIndex TabStop() const { return tabStop_; } // the bar's entry that Tab reaches

    // A key at the current entry.
    MenuOutcome Key(MenuKey key);
    // A letter alone at the current entry: in an open menu, the entry it marks is chosen.
    MenuOutcome Letter(char16_t letter);
    // Alt and a letter, from anywhere in the window: runs a command of the bar, or opens a menu
    // at its first entry.
    MenuOutcome AccessKey(char16_t letter);
    // F10: the focus to the bar's first entry; in the bar or a menu, out again, as Esc would
    // take it, the menu shut and the focus back where it came from.
    MenuOutcome BarKey();
    // The focus to the bar's first entry.
    void EnterBar();
    // A pointer click on an entry: opens or shuts a menu, runs a command; the focus stays where
    // it is.
    MenuOutcome Click(MenuIndex entry);
    // The focus came to an entry, or left the bar (which shuts an open menu).
    void Focused(MenuIndex entry);
    void Left();
    // Shuts the open menu; false when none was open.
    bool Close();

private:
    [[nodiscard]] std::vector<MenuIndex> entriesOf(MenuIndex menu) const; // NoMenu: the bar's
    [[nodiscard]] MenuIndex step(MenuIndex from, int direction) const;
    [[nodiscard]] const MenuDesign& row(MenuIndex entry) const;
    void open(MenuIndex menu, int focusEntry); // focusEntry: 0 none, 1 first, -1 last
    void toBar(MenuIndex entry);
    MenuOutcome run(MenuIndex entry);

    const WindowDesign& window_;
    MenuIndex open_ = NoMenu;
    MenuIndex current_ = NoMenu;
    MenuIndex tabStop_ = NoMenu;
};

} // namespace velmuran::web
