#pragma once

#include "core/ui/window_design.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// What a window's description implies beyond its rows, decided here once for every front end.
namespace velmuran {

// Captions: "&" marks the character after it as the access key and is not shown; "&&" shows one
// "&". The caption as it is shown:
std::u16string ShownCaption(std::u16string_view caption);
// The access key a caption marks, as written, or nothing.
std::optional<char16_t> AccessKey(std::u16string_view caption);

// The name a screen reader gives a control: its own name; or the caption of the control it is
// named after, followed by its suffix; or the caption of the label that names it; or its own
// caption. Empty for a control none of these name.
std::u16string AccessibleName(const WindowDesign& window, ControlIndex control);
// The same once a control's caption has been replaced by `caption` at run time: a control read by
// its own caption is read in its new wording.
std::u16string AccessibleName(const WindowDesign& window, ControlIndex control, std::u16string_view caption);

// What a screen reader is told of a dialog beside its title: the shown captions, in table order,
// of its labels that name no control and have fewer than three words (a program's name, its
// version), which screen readers pass over as decoration when they read a dialog through.
// `captionOf` gives a control's caption as it stands. Empty for a main window, which is not read
// through.
std::u16string DialogDescription(const WindowDesign& window,
                                 const std::function<std::u16string(ControlIndex control)>& captionOf);

// Option buttons that follow each other in tab order within one container form a group: the
// arrow keys move among them and choosing one releases the others. The group's number (counted
// from 0 in tab order), or -1 for a control that is no option.
int OptionGroup(const WindowDesign& window, ControlIndex control);
// Whether a control begins a new group in tab order: true for every control but an option that
// continues the group of the one before it. Only a group's first control is a tab stop.
bool StartsGroup(const WindowDesign& window, ControlIndex control);

// The control Tab (forward) or Shift+Tab (back) moves to from `from`, or NoControl past either
// end: the focus order, a group of options being one stop, entered at the option `chosen` says is
// chosen, or at its first when none is.
ControlIndex NextTabStop(const WindowDesign& window, ControlIndex from, bool forward,
                         const std::function<bool(ControlIndex option)>& chosen);

// The button Enter presses and the one Esc presses, or NoControl.
ControlIndex DefaultButton(const WindowDesign& window);
ControlIndex CancelButton(const WindowDesign& window);

// A message box of the program (a view's ShowMessage) has no description: it shows the
// application title, the prompt and these buttons. Its default button, which has the focus when it
// opens and which Enter presses, is its first.
enum class MessageButton : std::uint8_t { Ok };
inline constexpr std::array<MessageButton, 1> MessageBoxButtons{MessageButton::Ok};
constexpr MessageButton DefaultButton(std::span<const MessageButton> buttons) { return buttons.front(); }

// Where the focus is when the window is shown: the first control in tab order that can take it.
// An option that takes the focus becomes the chosen one of its group.
struct StartFocus {
    ControlIndex control = NoControl;
    bool choose = false;
};
StartFocus FocusOnShow(const WindowDesign& window);

// The point size of a kind of text when the dialog font has `dialogPointSize`: emphasis keeps
// the design's proportion to it.
constexpr double PointSizeOf(ControlFont font, double dialogPointSize)
{
    return font == ControlFont::Emphasis ? dialogPointSize * EmphasisPointSize / DialogPointSize : dialogPointSize;
}

// The resolution a window is drawn at on a desktop whose text is `desktopPointSize` where its
// standard is `standardPointSize`: larger text draws the whole window larger, places, fonts and
// icon alike, as a higher resolution would; at the standard size or below, the design's own.
int DpiForDesktopText(double desktopPointSize, double standardPointSize);

// The room a control's caption has, by kind: its box less what the toolkit draws beside the text
// (the chrome, measured by each front end, since it does not change with the font), whether the
// text wraps in it, and whether its height counts too. Text fields, pictures and lines have no
// caption to fit.
enum class CaptionChrome {
    None,
    Indicator,   // a check box's or option's mark and the gap after it
    FrameCorner, // a frame's corner and the gaps around the caption in its top edge
    ButtonEdges, // a button's edges and margins, on both sides
};
struct CaptionRoomRule {
    bool fitted = false;
    CaptionChrome chrome = CaptionChrome::None;
    bool wraps = false;
    bool heightCounts = false;
};
constexpr CaptionRoomRule CaptionRoomOf(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Label:
        return {true, CaptionChrome::None, false, true};
    case ControlKind::Paragraph:
        return {true, CaptionChrome::None, true, true};
    case ControlKind::Option:
    case ControlKind::Check:
        return {true, CaptionChrome::Indicator, false, true};
    case ControlKind::Frame:
        // The caption sits in the frame's edge; the frame is as high as its controls need.
        return {true, CaptionChrome::FrameCorner, false, false};
    case ControlKind::Button:
        // A button centres its text; a taller font only eats into its margins.
        return {true, CaptionChrome::ButtonEdges, false, false};
    case ControlKind::Text:
    case ControlKind::Picture:
    case ControlKind::Line:
        break;
    }
    return {};
}

// The places are fixed, so a face that runs wider than the design's is made a little smaller
// instead, never the boxes larger: the largest dialog point size, from the design's down in
// quarter points to 6, at which `fits` says every caption is whole; 6 when none is.
inline constexpr double SmallestPointSize = 6;
double FittingPointSize(const std::function<bool(double dialogPointSize)>& fits);

// Where the focus comes from or goes to when a control gets or loses it. Entering or leaving a
// control counts only when the focus moves within the window: a menu, a message box or another
// window taking it and giving it back leaves the user where they were.
enum class FocusPeer {
    ThisWindow, // another control of the same window
    Elsewhere,  // a menu, a popup, another window or program, or nothing
};
constexpr bool CountsAsFocusMove(FocusPeer peer) { return peer == FocusPeer::ThisWindow; }

} // namespace velmuran
