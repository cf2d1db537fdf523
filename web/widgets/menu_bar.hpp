#pragma once

#include "core/ui/window_design.hpp"
#include "web/dom/dom.hpp"
#include "web/widgets/menu_navigation.hpp"

#include <functional>
#include <vector>

// A window's menus as a WAI-ARIA menu bar, moved through as MenuNavigation says. Choosing from it
// takes no focus from the window: a pointer leaves the focus where it is, and the keyboard gives
// it back to where it came from before the command runs.
namespace velmuran::web {

// The elements of a window's menus, by menu row.
struct MenuElements {
    std::vector<Node> items;  // the entry
    std::vector<Node> popups; // a menu's list of entries, NoNode for others
};

// Draws the menus into the bar, every menu shut; or finds them in a bar drawn before.
MenuElements DrawMenus(const WindowDesign& window, Node bar);
MenuElements FindMenus(const WindowDesign& window);

class MenuBar : public Listener {
public:
    using Pick = std::function<void(MenuIndex entry)>;

    MenuBar(const WindowDesign& window, Node bar, MenuElements elements, Pick pick);
    ~MenuBar() override;
    MenuBar(const MenuBar&) = delete;
    MenuBar& operator=(const MenuBar&) = delete;

    // Alt and a letter; false when no entry of the bar has that access key.
    bool AccessKeyPressed(char16_t letter);
    // F10: into the bar at its first entry, or out of the bar and its menus.
    void BarKeyPressed();
    // Closes an open menu; false when none was open.
    bool Close();

    bool Handle(const Event& event) override;

private:
    [[nodiscard]] MenuIndex indexOf(Node node) const;
    [[nodiscard]] bool isInside(Node node) const;
    bool handleKey(const Event& event);
    // Shows the navigation's state, and does what follows from an input.
    bool show(const MenuOutcome& outcome = {});

    Node bar_;
    MenuElements elements_;
    Pick pick_;
    MenuNavigation navigation_;
    MenuIndex shownOpen_ = NoMenu;
    MenuIndex shownTabStop_;
    Node returnTo_ = NoNode;  // where the focus was before the keyboard brought it here
    bool pressInBar_ = false; // the pointer press being handed round began in the bar
};

} // namespace velmuran::web
