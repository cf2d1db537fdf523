#pragma once

#include "core/ui/window_design.hpp"
#include "web/dom/dom.hpp"
#include "web/widgets/menu_bar.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Draws any window description of the core as elements of the page: each control at its place
// in twips at 96 dpi (CSS pixels are 96 dpi) inside its frame, with the core's captions, names,
// groups and fonts. Which layout applies (the designed one where the window fits, one column on a
// narrow screen) is the style sheet's choice; both are written here from the same rows.
namespace velmuran::web {

// The elements of one drawn window.
struct WindowControls {
    Node root = NoNode;   // the window (a modal <dialog> for a dialog frame)
    Node title = NoNode;  // its title bar
    Node client = NoNode; // the client area, which the controls' places are relative to
    Node menuBar = NoNode;
    std::vector<Node> elements; // by row: the element that takes the focus, is checked or holds text
    std::vector<Node> boxes;    // by row: the element at the row's place (a check box's label)
    std::vector<Node> captions; // by row: the element its caption is written in, or NoNode
    MenuElements menus;         // the menu bar's entries, by menu row

    [[nodiscard]] Node At(ControlIndex index) const { return elements[static_cast<std::size_t>(index)]; }
    // The row of a control element, or NoControl.
    [[nodiscard]] ControlIndex IndexOf(Node node) const;
};

// Creates the window, not yet in the page: the title bar with the window's caption, the menus,
// then the controls. The caller puts its root into the page (Append) once it is complete. A
// dialog frame becomes a <dialog>, shown by the caller (ModalDialog).
WindowControls RenderWindow(const WindowDesign& window);

// What the style sheet puts around a window, in CSS px; the site's build writes them into it.
inline constexpr int WindowBorder = 1; // a window's border
inline constexpr int PageMargin = 8;   // the page's side margins in the designed layout

// The columns of frames the column layout takes where it has room for more than one (the style
// sheet's "frames" rule): a phone turned sideways, a tablet.
inline constexpr int FrameColumns = 2;

// The narrowest viewport in CSS px that shows a window in its designed layout: its client area,
// its border, the page's side margins in that layout, and room for a classic scroll bar.
int DesignedLayoutMinWidth(const WindowDesign& window);

// Takes over the window drawn into the page when the site was built, if this build drew it
// (`stamp`, DrawnWindow): finds its elements, which have all RenderWindow gives them, and lets it
// take input, which it did not until now. Nothing when there is none to take.
std::optional<WindowControls> AdoptWindow(const WindowDesign& window, std::string_view stamp);

// The element id of a control: its object name, prefixed in a dialog so that two windows that
// use the same name ("Label1") do not share an id.
std::string ElementId(const WindowDesign& window, const ControlDesign& row);

// Gives a drawn control a new caption, and the accessible name that goes with it.
void SetCaption(const WindowDesign& window, const WindowControls& controls, ControlIndex control,
                std::u16string_view caption);
void SetTitle(const WindowControls& controls, std::u16string_view caption);

// The dialog point size at which every caption of the window is whole, from the core's search;
// measured while the designed layout applies, and kept for the other.
void FitFonts(const WindowDesign& window, const WindowControls& controls);

// Puts the focus where the core says the window starts, choosing that option when it is one;
// returns the option chosen so, or NoControl.
ControlIndex SetStartFocus(const WindowDesign& window, const WindowControls& controls);

// The control Tab (forward) or Shift+Tab moves to from `from`, or NoControl past either end:
// the core's focus order, a group of options being one stop at its chosen option (or its first).
ControlIndex NextInTabOrder(const WindowDesign& window, const WindowControls& controls, ControlIndex from,
                            bool forward);

} // namespace velmuran::web
