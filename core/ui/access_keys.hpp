#pragma once

#include "core/ui/window_design.hpp"

// Which control or menu entry a key press reaches by the access key a caption marks ("&Berechnen"),
// decided here once for the menu bar and every dialog of every front end.
namespace velmuran {

// Letters compared without case, the same way everywhere: A to Z and the letters of Latin-1.
char16_t FoldAccessKey(char16_t key);

struct AccessKeyTarget {
    ControlIndex control = NoControl; // a control to press or choose
    MenuIndex menu = NoMenu;          // a menu to open or a command to run

    friend bool operator==(const AccessKeyTarget&, const AccessKeyTarget&) = default;
};

// What `letter` reaches, with Alt held or not, while the menu `openMenu` is open (NoMenu: none):
// - in an open menu, the letter alone or with Alt chooses one of its entries;
// - with Alt, an entry of the menu bar, else a control whose caption marks the letter;
// - alone, a button, but only in a window where nothing takes typed text (a dialog of buttons),
//   since anywhere else the letter is text the user types.
// Nothing when it reaches nothing.
AccessKeyTarget AccessKeyTargetOf(const WindowDesign& window, char16_t letter, bool alt, MenuIndex openMenu = NoMenu);

} // namespace velmuran
