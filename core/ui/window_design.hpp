#pragma once

#include "core/estimate/field_rules.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// What a window looks like, told without any toolkit: each front end draws these tables.
namespace velmuran {

// Places and sizes are in twips (1/1440 inch): 15 twips make one pixel at 96 dpi, the resolution
// the design was drawn at.
inline constexpr int TwipsPerInch = 1440;
inline constexpr int DesignDpi = 96;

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
    Picture, // the program's icon, at the size of its picture
    Line,    // a filled strip in its own colour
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

    friend constexpr bool operator==(const Colour&, const Colour&) = default;
};

// The desktop's colours for an etched edge, its shadow and its highlight: a front end takes them
// from the theme in force, so that a dark or a high contrast theme is followed.
enum class SystemColour { Shadow3D, Highlight3D };

// What they are in the standard light theme: the design's grey and white.
constexpr Colour StandardColour(SystemColour colour)
{
    return colour == SystemColour::Shadow3D ? Colour{128, 128, 128} : Colour{255, 255, 255};
}

// A control's place in its window's table. Each window names its controls with an enum class
// whose values are these places, so the logic and the views never name a control by a string.
using ControlIndex = int;
inline constexpr ControlIndex NoControl = -1;

// One row per control: everything about a control that does not change at run time.
struct ControlDesign {
    ControlIndex id;       // the row's own place in the table
    std::string_view name; // object name; array elements carry their index: "Check1(0)"
    ControlKind kind;
    ControlIndex container;      // a frame of the window; NoControl for the client area
    std::u16string_view caption; // caption, or a text field's start text
    TwipsRect place;             // relative to the container
    int tabIndex;                // order among the controls that take part in it; -1 for none
    std::u16string_view tooltip{};
    ControlFont font = ControlFont::Dialog;
    std::u16string_view accessibleName{}; // a name of its own, for a control without a caption
    ControlIndex buddy = NoControl;       // a label's field: read by the label's text
    ControlIndex namedAfter = NoControl;  // a field read by another control's caption ...
    std::u16string_view nameSuffix{};     // ... followed by this: "Bier" + ", Menge in ml"
    std::optional<FieldKind> field{};     // numeric entry fields: the rules they follow
    int maxLength = 0;                    // text fields: the longest text, typed or pasted
    SystemColour colour{};                // lines
    bool isDefault = false;               // buttons: pressed by Enter
    bool isCancel = false;                // buttons: pressed by Esc
};

enum class MenuKind { Menu, Command, Separator };

using MenuIndex = int;
inline constexpr MenuIndex NoMenu = -1;

// One row per menu bar entry or menu item. A command may stand on the menu bar itself.
struct MenuDesign {
    MenuIndex id; // the row's own place in the table
    std::string_view name;
    MenuKind kind;
    MenuIndex parent; // its menu; NoMenu: on the menu bar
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

// A window's own enum value as the place it stands for, and back.
template <typename Id>
constexpr int IndexOf(Id id)
{
    return static_cast<int>(id);
}

template <typename Id>
constexpr Id IdAt(int index)
{
    return static_cast<Id>(index);
}

constexpr const ControlDesign& Row(const WindowDesign& window, ControlIndex index)
{
    return window.controls[static_cast<std::size_t>(index)];
}

// Whether the user can put the focus on a control of a kind.
constexpr bool TakesFocus(ControlKind kind)
{
    return kind == ControlKind::Option || kind == ControlKind::Check || kind == ControlKind::Text
           || kind == ControlKind::Button;
}

// The controls that take part in the tab order, sorted by it (frames and labels included).
std::vector<const ControlDesign*> TabOrder(const WindowDesign& window);
// Of those, the ones the focus can rest on, in the order Tab takes them.
std::vector<const ControlDesign*> FocusOrder(const WindowDesign& window);

// Twips to pixels at a resolution in dots per inch, rounded to the nearest pixel.
constexpr int TwipsToPixels(int twips, int dpi)
{
    const long long scaled = static_cast<long long>(twips) * dpi;
    return static_cast<int>((scaled + TwipsPerInch / 2) / TwipsPerInch);
}

// A picture box shows the program's large icon at the icon's own size, whatever room its place
// leaves (540 twips are 36 px): 32 px at 96 dpi, scaled with the resolution.
inline constexpr int IconPixelsAtDesignDpi = 32;
constexpr int IconPixels(int dpi) { return (IconPixelsAtDesignDpi * dpi + DesignDpi / 2) / DesignDpi; }

// Checks a table can be held to when it is compiled: each row stands at its own place, names and
// tab indexes are unique, every control that can take the focus is in the tab order, every
// control a row refers to is of the kind the reference needs, and a frame is listed before the
// controls it holds, so that a front end can draw the rows in order.
template <std::size_t N>
constexpr bool IsSoundControlTable(const std::array<ControlDesign, N>& rows)
{
    const auto kindAt = [&rows](ControlIndex index) -> std::optional<ControlKind> {
        if (index < 0 || static_cast<std::size_t>(index) >= N)
            return std::nullopt;
        return rows[static_cast<std::size_t>(index)].kind;
    };
    for (std::size_t i = 0; i < N; ++i) {
        const ControlDesign& row = rows[i];
        if (row.id != static_cast<ControlIndex>(i) || row.name.empty())
            return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (rows[j].name == row.name || (row.tabIndex >= 0 && rows[j].tabIndex == row.tabIndex))
                return false;
        }
        if (TakesFocus(row.kind) && row.tabIndex < 0)
            return false;
        if (row.container != NoControl
            && (row.container >= static_cast<ControlIndex>(i) || kindAt(row.container) != ControlKind::Frame))
            return false;
        if (row.buddy != NoControl && (row.kind != ControlKind::Label || kindAt(row.buddy) != ControlKind::Text))
            return false;
        if (row.namedAfter != NoControl && !kindAt(row.namedAfter))
            return false;
        if (row.field && row.kind != ControlKind::Text)
            return false;
    }
    return true;
}

// Checks a table's places when it is compiled: every control has a size and lies whole inside its
// container, a frame in the client area and nothing deeper, so that nothing is cut off; and the
// tab indexes run 0, 1, 2, ... without a gap, in the table's order, so that a front end drawing
// the rows in order (the page's column layout stacks the frames so) follows the tab order.
template <std::size_t N>
constexpr bool IsSoundLayout(const std::array<ControlDesign, N>& rows, TwipsSize client)
{
    int stops = 0;
    int lastTab = -1;
    for (const ControlDesign& row : rows) {
        if (row.tabIndex >= 0) {
            if (row.tabIndex < lastTab)
                return false;
            lastTab = row.tabIndex;
        }
        TwipsSize room = client;
        if (row.container != NoControl) {
            if (row.container < 0 || static_cast<std::size_t>(row.container) >= N)
                return false;
            const ControlDesign& frame = rows[static_cast<std::size_t>(row.container)];
            if (frame.container != NoControl)
                return false;
            room = {frame.place.width, frame.place.height};
        }
        const TwipsRect& place = row.place;
        if (place.left < 0 || place.top < 0 || place.width <= 0 || place.height <= 0
            || place.left + place.width > room.width || place.top + place.height > room.height)
            return false;
        if (row.tabIndex >= 0)
            ++stops;
    }
    // Tab indexes are unique (IsSoundControlTable); none past the count means none is missing.
    return std::all_of(rows.begin(), rows.end(), [stops](const ControlDesign& row) { return row.tabIndex < stops; });
}

template <std::size_t N>
constexpr bool IsSoundMenuTable(const std::array<MenuDesign, N>& rows)
{
    for (std::size_t i = 0; i < N; ++i) {
        const MenuDesign& row = rows[i];
        if (row.id != static_cast<MenuIndex>(i) || row.name.empty())
            return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (rows[j].name == row.name)
                return false;
        }
        // A menu entry stands under a menu listed before it.
        if (row.parent != NoMenu
            && (row.parent >= static_cast<MenuIndex>(i)
                || rows[static_cast<std::size_t>(row.parent)].kind != MenuKind::Menu))
            return false;
    }
    return true;
}

// Whether every control of a list is of a kind: what the logic relies on when it treats them so.
template <std::size_t N, typename Ids>
constexpr bool AllOfKind(const std::array<ControlDesign, N>& rows, const Ids& ids, ControlKind kind)
{
    return std::all_of(std::begin(ids), std::end(ids),
                       [&](auto id) { return rows[static_cast<std::size_t>(IndexOf(id))].kind == kind; });
}

} // namespace velmuran
