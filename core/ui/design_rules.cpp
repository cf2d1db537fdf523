/*
 * Derives captions, spoken names, option groups, tab stops, special buttons and text sizes from a
 * window's table. Nothing is kept between calls: each answer is worked out afresh from the rows
 * and, where run-time state matters, from a callback of the caller. Group questions all rest on
 * continuesOptionGroup, which compares a control with its neighbour in TabOrder; NextTabStop
 * builds its stops from that.
 */
#include "core/ui/design_rules.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace velmuran {
namespace {

constexpr double PointSizeStep = 0.25;

// The tab-order neighbour before a control, or nullptr.
const ControlDesign* previousInTabOrder(const WindowDesign& window, ControlIndex control)
{
    const auto order = TabOrder(window);
    // Compares addresses, not ids, so the order must point into this window's own rows.
    const auto found = std::find(order.begin(), order.end(), &Row(window, control));
    return found == order.end() || found == order.begin() ? nullptr : *(found - 1);
}

bool continuesOptionGroup(const WindowDesign& window, ControlIndex control)
{
    const ControlDesign& row = Row(window, control);
    if (row.kind != ControlKind::Option)
        return false;
    const ControlDesign* previous = previousInTabOrder(window, control);
    // Any other control between two options in tab order, even a label, splits them into two
    // groups, and so does a change of container.
    return previous && previous->kind == ControlKind::Option && previous->container == row.container;
}

// The first flagged button in table order wins; a flag on another kind of control is ignored.
ControlIndex firstWhere(const WindowDesign& window, bool ControlDesign::*flag)
{
    const auto found = std::find_if(window.controls.begin(), window.controls.end(), [flag](const ControlDesign& row) {
        return row.kind == ControlKind::Button && row.*flag;
    });
    return found == window.controls.end() ? NoControl : found->id;
}

} // namespace

std::u16string ShownCaption(std::u16string_view caption)
{
    std::u16string shown;
    shown.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // An "&" at the very end marks nothing and is shown as it is.
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i; // the marker goes; "&&" leaves one "&"
        shown += caption[i];
    }
    return shown;
}

std::optional<char16_t> AccessKey(std::u16string_view caption)
{
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] != u'&')
            return caption[i + 1];
        // Skips the second "&" of a pair; otherwise "A&&B" would give B as its key.
        ++i;
    }
    return std::nullopt;
}

std::u16string AccessibleName(const WindowDesign& window, ControlIndex control)
{
    return AccessibleName(window, control, Row(window, control).caption);
}

std::u16string AccessibleName(const WindowDesign& window, ControlIndex control, std::u16string_view caption)
{
    // The first source that applies decides, so a run-time caption counts only at the last step;
    // names borrowed from another control use its caption in the table.
    const ControlDesign& row = Row(window, control);
    if (!row.accessibleName.empty())
        return std::u16string(row.accessibleName);
    if (row.namedAfter != NoControl)
        return ShownCaption(Row(window, row.namedAfter).caption) + std::u16string(row.nameSuffix);
    const auto label = std::find_if(window.controls.begin(), window.controls.end(),
                                    [control](const ControlDesign& other) { return other.buddy == control; });
    if (label != window.controls.end())
        return ShownCaption(label->caption);
    // A text field's caption is its start text, not a name.
    if (row.kind == ControlKind::Text)
        return {};
    return ShownCaption(caption);
}

std::u16string DialogDescription(const WindowDesign& window,
                                 const std::function<std::u16string(ControlIndex control)>& captionOf)
{
    if (window.frame != WindowFrame::Dialog)
        return {};
    std::u16string description;
    for (const ControlDesign& row : window.controls) {
        if (row.kind != ControlKind::Label || row.buddy != NoControl)
            continue;
        const std::u16string shown = ShownCaption(captionOf(row.id));
        // Counts blanks plus one: "Version 1.0.4" has two words and is kept. An empty caption
        // would count as one word, hence the separate test for it.
        const auto words = std::count(shown.begin(), shown.end(), u' ') + 1;
        if (shown.empty() || words >= 3)
            continue;
        if (!description.empty())
            description += u". ";
        description += shown;
    }
    return description;
}

int OptionGroup(const WindowDesign& window, ControlIndex control)
{
    if (Row(window, control).kind != ControlKind::Option)
        return -1;
    int group = -1;
    for (const ControlDesign* row : TabOrder(window)) {
        // Counts up at a group's first option, before the comparison below, so that option already
        // gets its own group's number. Option, option, check box, option gives 0, 0, -1, 1.
        if (row->kind == ControlKind::Option && !continuesOptionGroup(window, row->id))
            ++group;
        if (row->id == control)
            return group;
    }
    return -1; // not reached: a sound table puts every control that takes the focus in tab order
}

bool StartsGroup(const WindowDesign& window, ControlIndex control) { return !continuesOptionGroup(window, control); }

ControlIndex NextTabStop(const WindowDesign& window, ControlIndex from, bool forward,
                         const std::function<bool(ControlIndex option)>& chosen)
{
    // The stops are the starts of the groups; a control stands for the group it is in.
    std::vector<ControlIndex> stops;
    std::ptrdiff_t at = -1;
    for (const ControlDesign* row : FocusOrder(window)) {
        if (StartsGroup(window, row->id))
            stops.push_back(row->id);
        // The last stop pushed is the start of the group this control is in. With a field, two
        // options and a button, the second option stands at stop 1, so Tab goes to the button and
        // Shift+Tab to the field.
        if (row->id == from)
            at = static_cast<std::ptrdiff_t>(stops.size()) - 1;
    }
    // Also the answer when from is NoControl or cannot take the focus.
    if (at < 0)
        return NoControl;
    const std::ptrdiff_t next = at + (forward ? 1 : -1);
    if (next < 0 || next >= static_cast<std::ptrdiff_t>(stops.size()))
        return NoControl;
    const ControlIndex stop = stops[static_cast<std::size_t>(next)];
    // Only an option has a group number of 0 or more; any other stop is returned directly, without
    // asking chosen.
    if (const int group = OptionGroup(window, stop); group >= 0) {
        for (const ControlDesign* row : FocusOrder(window)) {
            if (OptionGroup(window, row->id) == group && chosen(row->id))
                return row->id;
        }
    }
    return stop;
}

ControlIndex DefaultButton(const WindowDesign& window) { return firstWhere(window, &ControlDesign::isDefault); }

ControlIndex CancelButton(const WindowDesign& window) { return firstWhere(window, &ControlDesign::isCancel); }

StartFocus FocusOnShow(const WindowDesign& window)
{
    const auto order = FocusOrder(window);
    if (order.empty())
        return {};
    // The second value tells the caller to choose the option as well as focus it.
    return {order.front()->id, order.front()->kind == ControlKind::Option};
}

int DpiForDesktopText(double desktopPointSize, double standardPointSize)
{
    // Written as negated comparisons so that NaN also ends here; a zero standard size never
    // reaches the division.
    if (!(standardPointSize > 0) || !(desktopPointSize > standardPointSize))
        return DesignDpi;
    // Text of 12 points against a standard of 9 gives 96 * 12 / 9 = 128 dpi.
    return static_cast<int>(std::lround(DesignDpi * desktopPointSize / standardPointSize));
}

double FittingPointSize(const std::function<bool(double dialogPointSize)>& fits)
{
    double size = DialogPointSize;
    // Quarter steps are exact in binary, so the size lands on 6 precisely. 6 is returned without
    // asking fits, which is called at most eight times, from 8 down to 6.25.
    while (size > SmallestPointSize && !fits(size))
        size -= PointSizeStep;
    return size;
}

} // namespace velmuran
