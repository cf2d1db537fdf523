#pragma once

#include "core/ui/window_design.hpp"
#include "web/windows/dom.hpp"

#include <functional>
#include <vector>

// A window's menus as a WAI-ARIA menu bar: arrow keys, Home and End, Enter and Space, Esc, and
// the captions' access keys. Choosing from it takes no focus from the window: a pointer leaves the
// focus where it is, and the keyboard gives it back to where it came from before the command runs.
namespace velmuran::web {

class MenuBar : public Listener {
public:
    using Pick = std::function<void(MenuIndex entry)>;

    MenuBar(const WindowDesign& window, Node bar, Pick pick);
    ~MenuBar() override;
    MenuBar(const MenuBar&) = delete;
    MenuBar& operator=(const MenuBar&) = delete;

    // Alt and a letter: runs a command on the bar, or opens a menu with the focus on its first
    // entry. False when no entry of the bar has that access key.
    bool AccessKeyPressed(char16_t key);
    // F10: the focus to the bar's first entry.
    void EnterByKeyboard();
    // Closes an open menu; false when none was open.
    bool Close();

    bool Handle(const Event& event) override;

private:
    [[nodiscard]] MenuIndex indexOf(Node node) const;
    [[nodiscard]] std::vector<MenuIndex> entriesOf(MenuIndex menu) const; // NoMenu: the bar's
    [[nodiscard]] MenuIndex step(MenuIndex from, int direction) const;
    void open(MenuIndex menu, int focusEntry); // focusEntry: 0 none, 1 first, -1 last
    void focusBarEntry(MenuIndex entry);
    void activate(MenuIndex entry);
    bool handleKey(MenuIndex at, const Event& event);
    [[nodiscard]] bool isInside(Node node) const;

    const WindowDesign& window_;
    Node bar_;
    Pick pick_;
    std::vector<Node> items_;  // by row
    std::vector<Node> popups_; // by row, for menus
    MenuIndex open_ = NoMenu;
    Node returnTo_ = NoNode; // where the focus was before the keyboard brought it here
};

} // namespace velmuran::web
