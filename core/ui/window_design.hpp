#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// What a window looks like, told without any toolkit: each front end draws these tables.
namespace velmuran {

// Places and sizes are in twips (1/1440 inch): 15 twips make one pixel at 96 dpi.
inline constexpr int TwipsPerInch = 1440;

struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

struct TwipsSize {
    int width;
    int height;
};

enum class ControlKind {
    Frame,
    Option,
    Check,
    Text,
    Label,
    Paragraph, // a label whose text wraps within its box
    Button,
    Picture,   // the program's icon, at the size of its picture
    Line,      // a filled strip in its own colour
};

enum class ControlFont {
    Dialog,   // the small dialog font every window uses
    Emphasis, // bold and a little larger, for the one thing that should stand out
};

// The layout was drawn for an 8 pt dialog font, with emphasis at 9.75 pt bold.
inline constexpr double DialogPointSize = 8;
inline constexpr double EmphasisPointSize = 9.75;

struct Colour {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

// One row per control: everything about a control that does not change at run time.
struct ControlDesign {
    std::string_view name;      // object name; array elements carry their index: "Check1(0)"
    ControlKind kind;
    std::string_view container; // name of a frame; empty for the window's client area
    std::u16string_view caption; // caption, or a text field's start text
    TwipsRect place;            // relative to the container
    int tabIndex;               // order among the controls that take the focus; -1 for none
    std::u16string_view tooltip{};
    ControlFont font = ControlFont::Dialog;
    std::u16string_view accessibleName{}; // for controls without a caption; others are read by it
    std::string_view buddy{};   // a label's field: read by the label's text, reached by its access key
    int maxLength = 0;          // text fields: the longest text, typed or pasted
    Colour colour{};            // lines
    bool isDefault = false;     // buttons: pressed by Enter
    bool isCancel = false;      // buttons: pressed by Esc
};

enum class MenuKind { Menu, Command, Separator };

// One row per menu bar entry or menu item; an item's parent is the name of its menu. A command
// may stand on the menu bar itself.
struct MenuDesign {
    std::string_view name;
    MenuKind kind;
    std::string_view parent; // empty: on the menu bar
    std::u16string_view caption;
};

enum class WindowFrame {
    Sizable, // a main window with a minimize box and no maximize box; controls keep their places
    Dialog,  // fixed, only a close box, modal, not in the task bar
};

struct WindowDesign {
    std::string_view name;
    std::u16string_view caption; // the caption it is shown with
    WindowFrame frame;
    TwipsSize client;
    std::span<const ControlDesign> controls;
    std::span<const MenuDesign> menus;
};

// The row of a control, or nullptr.
const ControlDesign* FindControl(const WindowDesign& window, std::string_view name);
// The row of a control; a name the window lacks is a programming error and throws.
const ControlDesign& ControlNamed(const WindowDesign& window, std::string_view name);

// The controls that take part in the tab order, sorted by it.
std::vector<const ControlDesign*> TabOrder(const WindowDesign& window);

// Twips to pixels at a resolution in dots per inch, rounded to the nearest pixel.
constexpr int TwipsToPixels(int twips, int dpi)
{
    const long long scaled = static_cast<long long>(twips) * dpi;
    return static_cast<int>((scaled + TwipsPerInch / 2) / TwipsPerInch);
}

} // namespace velmuran
