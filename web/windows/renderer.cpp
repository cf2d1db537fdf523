#include "web/windows/renderer.hpp"

#include "core/ui/column_layout.hpp"
#include "core/ui/design_rules.hpp"
#include "web/widgets/caption.hpp"

#include <algorithm>
#include <string>

namespace velmuran::web {
namespace {

// On a narrow screen the dialog font is this large: 16 px, below which phones zoom into a field.
constexpr double TouchPointSize = 12;

// A place in pixels of the design at 96 dpi, a bare number: the style sheet draws the designed
// window at a scale of its own (its --px), as a higher dpi would.
std::string pixels(int twips) { return std::to_string(TwipsToPixels(twips, DesignDpi)); }

std::string points(double size) { return std::to_string(size) + "pt"; }

std::string_view kindName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Frame:
        return "frame";
    case ControlKind::Option:
        return "option";
    case ControlKind::Check:
        return "check";
    case ControlKind::Text:
        return "text";
    case ControlKind::Label:
        return "label";
    case ControlKind::Paragraph:
        return "paragraph";
    case ControlKind::Button:
        return "button";
    case ControlKind::Picture:
        return "picture";
    case ControlKind::Line:
        return "line";
    }
    return "control";
}

void place(Node node, const TwipsRect& rect)
{
    SetStyle(node, "--x", pixels(rect.left));
    SetStyle(node, "--y", pixels(rect.top));
    SetStyle(node, "--w", pixels(rect.width));
    SetStyle(node, "--h", pixels(rect.height));
}

// The narrow layout of one container: the core's grid, written as the style sheet's grid places.
void layOutRows(const WindowDesign& window, const WindowControls& controls, ControlIndex container, Node containerNode)
{
    const ColumnGrid grid = ColumnLayout(window, container);
    SetStyle(containerNode, "--columns", std::to_string(grid.columns));
    for (const ColumnCell& cell : grid.cells) {
        const Node box = controls.boxes[static_cast<std::size_t>(cell.control)];
        SetStyle(box, "--row", std::to_string(cell.row));
        SetStyle(box, "--column", std::to_string(cell.column) + " / span " + std::to_string(cell.span));
    }
}

void setAccessibleName(const WindowDesign& window, const WindowControls& controls, ControlIndex control,
                       std::u16string_view caption)
{
    const std::u16string name = AccessibleName(window, control, caption);
    const ControlKind kind = Row(window, control).kind;
    // Frames, labels and paragraphs are named by what they show; a control by its visible label
    // where that is its name, since a screen reader reading the page reads that label too and
    // would say an "aria-label" beside it twice. A check box is named by reference to its
    // caption: reading the whole page, a reader passes over a caption that names a control, but
    // not over one inside the label that names it (a flex item, a block of its own); and WebKit
    // takes a tooltip before the label around a control. Not an option: WebKit reports the
    // element an option is named by as its label, Orca takes that for the group's and says the
    // name twice as the focus enters the group. An option carries its name as "aria-label" and
    // its caption is kept from the reader (dress), which reads the page past it.
    if (name.empty() || !TakesFocus(kind))
        return;
    const Node element = controls.At(control);
    const bool ownCaption = kind == ControlKind::Option || kind == ControlKind::Check || kind == ControlKind::Button;
    std::u16string shown = ownCaption ? ShownCaption(caption) : std::u16string();
    for (const ControlDesign& row : window.controls) {
        if (row.buddy == control)
            shown = ShownCaption(row.caption);
    }
    RemoveAttribute(element, "aria-label");
    RemoveAttribute(element, "aria-labelledby");
    if (name != shown || kind == ControlKind::Option)
        SetAttribute(element, "aria-label", name);
    else if (kind == ControlKind::Check)
        SetAttribute(element, "aria-labelledby", ElementId(window, Row(window, control)) + ".caption");
}

// Everything about the elements but their being there: names, places, captions' fonts, groups.
void dress(const WindowDesign& window, const WindowControls& controls)
{
    const std::string name(window.name);
    AddClass(controls.root, "window");
    AddClass(controls.root, "designed");
    SetAttribute(controls.root, "id", name);
    AddClass(controls.title, "title");
    SetAttribute(controls.title, "id", name + ".title");
    SetText(controls.title, window.caption);
    SetAttribute(controls.root, "aria-labelledby", name + ".title");
    if (controls.menuBar != NoNode)
        AddClass(controls.menuBar, "menubar");
    AddClass(controls.client, "client");
    SetStyle(controls.client, "--w", pixels(window.client.width));
    SetStyle(controls.client, "--h", pixels(window.client.height));

    for (const ControlDesign& row : window.controls) {
        const Node box = controls.boxes[static_cast<std::size_t>(row.id)];
        const Node control = controls.At(row.id);
        switch (row.kind) {
        case ControlKind::Option:
            SetAttribute(control, "type", "radio");
            SetAttribute(control, "name", name + ".group" + std::to_string(OptionGroup(window, row.id)));
            // A back navigation must not bring back the choices of the visit before: the
            // window starts as the program does.
            SetAttribute(control, "autocomplete", "off");
            break;
        case ControlKind::Check:
            SetAttribute(control, "type", "checkbox");
            SetAttribute(control, "autocomplete", "off");
            break;
        case ControlKind::Text:
            SetAttribute(control, "type", "text");
            // Digits and the period are all a field takes: a keypad that has the period, no
            // corrections, no suggestions from earlier entries (docs/web.md).
            SetAttribute(control, "inputmode", "decimal");
            SetAttribute(control, "autocomplete", "off");
            SetAttribute(control, "spellcheck", "false");
            SetAttribute(control, "autocapitalize", "off");
            SetValue(control, row.caption);
            break;
        case ControlKind::Button:
            SetAttribute(control, "type", "button");
            if (const auto key = AccessKey(row.caption))
                SetAttribute(control, "aria-keyshortcuts", u"Alt+" + std::u16string(1, *key));
            break;
        case ControlKind::Picture:
            SetAttribute(control, "src", "favicon.png");
            SetAttribute(control, "alt", "");
            SetAttribute(control, "width", std::to_string(IconPixels(DesignDpi)));
            SetAttribute(control, "height", std::to_string(IconPixels(DesignDpi)));
            break;
        case ControlKind::Line: {
            // The standard theme's colour, as a property, so that the page's dark palette can dim
            // it and a high contrast theme replace it.
            const Colour colour = StandardColour(row.colour);
            SetStyle(control, "--colour",
                     "rgb(" + std::to_string(colour.red) + "," + std::to_string(colour.green) + ","
                         + std::to_string(colour.blue) + ")");
            break;
        }
        case ControlKind::Frame:
        case ControlKind::Label:
        case ControlKind::Paragraph:
            break;
        }
        AddClass(box, "placed");
        AddClass(box, kindName(row.kind));
        if (row.kind != ControlKind::Frame)
            AddClass(box, "control");
        if (row.font == ControlFont::Emphasis)
            AddClass(box, "emphasis");
        place(box, row.place);
        SetAttribute(control, "id", ElementId(window, row));
        const Node caption = controls.captions[static_cast<std::size_t>(row.id)];
        if (row.kind == ControlKind::Check || row.kind == ControlKind::Frame)
            SetAttribute(caption, "id", ElementId(window, row) + ".caption");
        if (row.kind == ControlKind::Option) // named by its "aria-label" alone (setAccessibleName)
            SetAttribute(caption, "aria-hidden", "true");
        if (row.kind == ControlKind::Frame) {
            // A reader names a frame as the user enters it, and reading the page it would read
            // the legend after that name once more: the frame is named by its legend, by
            // reference, and the legend is kept from the reader.
            SetAttribute(control, "aria-labelledby", ElementId(window, row) + ".caption");
            SetAttribute(caption, "aria-hidden", "true");
        }
        if (!row.tooltip.empty()) {
            SetAttribute(box, "title", row.tooltip);
            SetAttribute(control, "title", row.tooltip);
        }
        setAccessibleName(window, controls, row.id, row.caption);
        if (row.buddy != NoControl)
            SetAttribute(control, "for", ElementId(window, Row(window, row.buddy)));
    }

    layOutRows(window, controls, NoControl, controls.client);
    // Where there is room for two columns of frames, the second starts at its first frame.
    const std::vector<StackedFrame> stacked = StackFrames(window, FrameColumns);
    if (!stacked.empty())
        AddClass(controls.client, "frames");
    for (std::size_t i = 1; i < stacked.size(); ++i) {
        if (stacked[i].column != stacked[i - 1].column)
            SetStyle(controls.At(stacked[i].frame), "--break", "column");
    }
    // A touch keypad's Enter goes to the next field down the screen ("next"), and from the last
    // one puts the keypad away ("done").
    const std::vector<ControlIndex> fields = FieldsOnScreen(window, FrameColumns);
    for (const ControlIndex field : fields)
        SetAttribute(controls.At(field), "enterkeyhint", field == fields.back() ? "done" : "next");
    for (const ControlDesign& row : window.controls) {
        if (row.kind == ControlKind::Frame)
            layOutRows(window, controls, row.id, controls.At(row.id));
    }
    SetStyle(controls.root, "--touch-pt", points(PointSizeOf(ControlFont::Dialog, TouchPointSize)));
    SetStyle(controls.root, "--touch-emphasis-pt", points(PointSizeOf(ControlFont::Emphasis, TouchPointSize)));
}

} // namespace

ControlIndex WindowControls::IndexOf(Node node) const
{
    if (node == NoNode)
        return NoControl;
    const auto found = std::find(elements.begin(), elements.end(), node);
    return found == elements.end() ? NoControl : static_cast<ControlIndex>(found - elements.begin());
}

std::string ElementId(const WindowDesign& window, const ControlDesign& row)
{
    if (window.frame == WindowFrame::Dialog)
        return std::string(window.name) + "." + std::string(row.name);
    return std::string(row.name);
}

WindowControls RenderWindow(const WindowDesign& window)
{
    WindowControls controls;
    const bool dialog = window.frame == WindowFrame::Dialog;
    controls.root = Create(dialog ? "dialog" : "section", NoNode);
    // The main window's title is the page's heading, as it is the program's.
    controls.title = Create(dialog ? "h2" : "h1", controls.root);
    if (!window.menus.empty()) {
        controls.menuBar = Create("div", controls.root);
        controls.menus = DrawMenus(window, controls.menuBar);
    }
    controls.client = Create("div", controls.root);

    const std::size_t count = window.controls.size();
    controls.elements.assign(count, NoNode);
    controls.boxes.assign(count, NoNode);
    controls.captions.assign(count, NoNode);
    for (const ControlDesign& row : window.controls) {
        // A sound table lists every frame before the controls inside it.
        const Node parentNode = row.container == NoControl ? controls.client : controls.At(row.container);
        Node box = NoNode;
        Node control = NoNode;
        Node caption = NoNode;
        switch (row.kind) {
        case ControlKind::Frame:
            box = control = Create("fieldset", parentNode);
            caption = Create("legend", box);
            break;
        case ControlKind::Option:
        case ControlKind::Check:
            box = Create("label", parentNode);
            control = Create("input", box);
            caption = Create("span", box);
            break;
        case ControlKind::Text:
            box = control = Create("input", parentNode);
            break;
        case ControlKind::Label:
            box = control = caption = Create(row.buddy != NoControl ? "label" : "div", parentNode);
            break;
        case ControlKind::Paragraph:
            box = control = caption = Create("p", parentNode);
            break;
        case ControlKind::Button:
            box = control = caption = Create("button", parentNode);
            break;
        case ControlKind::Picture:
            box = control = Create("img", parentNode);
            break;
        case ControlKind::Line:
            box = control = Create("div", parentNode);
            break;
        }
        controls.elements[static_cast<std::size_t>(row.id)] = control;
        controls.boxes[static_cast<std::size_t>(row.id)] = box;
        controls.captions[static_cast<std::size_t>(row.id)] = caption;
        // Made here, not below: an access key is an element of its own.
        if (caption != NoNode)
            WriteCaption(caption, row.caption);
    }
    dress(window, controls);
    return controls;
}

std::optional<WindowControls> AdoptWindow(const WindowDesign& window, std::string_view stamp)
{
    WindowControls controls;
    controls.root = DrawnWindow(stamp);
    if (controls.root == NoNode)
        return std::nullopt;
    // Made as RenderWindow makes them: the title, the menu bar, the client area.
    int child = 0;
    controls.title = ChildAt(controls.root, child++);
    if (!window.menus.empty()) {
        controls.menuBar = ChildAt(controls.root, child++);
        controls.menus = FindMenus(window);
    }
    controls.client = ChildAt(controls.root, child);
    const std::size_t count = window.controls.size();
    controls.elements.assign(count, NoNode);
    controls.boxes.assign(count, NoNode);
    controls.captions.assign(count, NoNode);
    for (const ControlDesign& row : window.controls) {
        const auto at = static_cast<std::size_t>(row.id);
        const Node control = ById(ElementId(window, row));
        Node box = control;
        Node caption = NoNode;
        switch (row.kind) {
        case ControlKind::Frame:
            caption = ChildAt(control, 0); // the legend
            break;
        case ControlKind::Option:
        case ControlKind::Check:
            box = Parent(control);     // the label around it
            caption = ChildAt(box, 1); // after the input
            break;
        case ControlKind::Label:
        case ControlKind::Paragraph:
        case ControlKind::Button:
            caption = control;
            break;
        case ControlKind::Text:
        case ControlKind::Picture:
        case ControlKind::Line:
            break;
        }
        controls.elements[at] = control;
        controls.boxes[at] = box;
        controls.captions[at] = caption;
    }
    // Drawn inert, so that nothing could be entered before the window's rules were there.
    RemoveAttribute(controls.root, "inert");
    return controls;
}

void SetCaption(const WindowDesign& window, const WindowControls& controls, ControlIndex control,
                std::u16string_view caption)
{
    const ControlDesign& row = Row(window, control);
    if (row.kind == ControlKind::Text)
        SetValue(controls.At(control), caption);
    else if (const Node node = controls.captions[static_cast<std::size_t>(control)]; node != NoNode)
        WriteCaption(node, caption);
    setAccessibleName(window, controls, control, caption);
}

void SetTitle(const WindowControls& controls, std::u16string_view caption) { SetText(controls.title, caption); }

void FitFonts(const WindowDesign& window, const WindowControls& controls)
{
    // In points of the design, a bare number, which the style sheet scales with the window.
    const auto setSize = [&controls](double size) {
        SetStyle(controls.root, "--pt", std::to_string(PointSizeOf(ControlFont::Dialog, size)));
        SetStyle(controls.root, "--emphasis-pt", std::to_string(PointSizeOf(ControlFont::Emphasis, size)));
    };
    const auto captionsWhole = [&] {
        return std::all_of(window.controls.begin(), window.controls.end(), [&](const ControlDesign& row) {
            const Node caption = controls.captions[static_cast<std::size_t>(row.id)];
            return caption == NoNode || !CaptionRoomOf(row.kind).fitted || ContentFits(caption);
        });
    };
    const auto captionsFit = [&](double size) {
        setSize(size);
        return captionsWhole();
    };
    // Measured in the designed layout wherever the style sheet gives it; the client area is the
    // controls' frame of reference, so a control tells which layout applies.
    SetClass(controls.root, "column", false);
    if (controls.boxes.empty() || !IsPlaced(controls.boxes.front())) {
        setSize(DialogPointSize);
        return;
    }
    // The scale the style sheet draws the window at, from its client area's width.
    const double scale = WidthPixels(controls.client) / TwipsToPixels(window.client.width, DesignDpi);
    const double askedPixels = DialogPointSize * DesignDpi / 72 * scale;
    const double pixels = FontPixels(controls.root);
    // Text drawn larger than the style sheet asks (a text zoom, a minimum font size) is what the
    // user wants: rather than shrink it back or cut captions, the window takes the column layout,
    // where text flows, unless it fits as it is.
    if (pixels > askedPixels + 0.01) {
        if (!captionsFit(DialogPointSize))
            SetClass(controls.root, "column", true);
        setSize(DialogPointSize);
        return;
    }
    // Already drawn at the design's size with every caption whole, as on almost every first
    // frame: writing the size again would make the browser lay the whole window out once more.
    if (pixels > askedPixels - 0.01 && captionsWhole())
        return;
    // A face that runs wider is made smaller; an engine that keeps its minimum font size out of
    // the computed size (Firefox) draws it larger all the same, and then no size fits.
    if (const double size = FittingPointSize(captionsFit); !captionsFit(size)) {
        SetClass(controls.root, "column", true);
        setSize(DialogPointSize);
    }
}

int DesignedLayoutMinWidth(const WindowDesign& window)
{
    constexpr int ScrollBar = 17; // a desktop's classic scroll bar, when the page is taller
    return TwipsToPixels(window.client.width, DesignDpi) + 2 * WindowBorder + 2 * PageMargin + ScrollBar;
}

ControlIndex SetStartFocus(const WindowDesign& window, const WindowControls& controls)
{
    const StartFocus start = FocusOnShow(window);
    if (start.control == NoControl)
        return NoControl;
    const Node control = controls.At(start.control);
    if (start.choose)
        SetChecked(control, true);
    Focus(control);
    return start.choose ? start.control : NoControl;
}

ControlIndex NextInTabOrder(const WindowDesign& window, const WindowControls& controls, ControlIndex from, bool forward)
{
    return NextTabStop(window, from, forward, [&](ControlIndex option) { return Checked(controls.At(option)); });
}

} // namespace velmuran::web
