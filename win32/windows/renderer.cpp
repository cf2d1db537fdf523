#include "win32/windows/renderer.hpp"

#include "core/ui/design_rules.hpp"
#include "win32/text.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <commctrl.h>

namespace velmuran::win32 {

WindowControls::WindowControls(HWND top, const WindowDesign& window, int firstId)
    : top_(top),
      window_(window),
      firstId_(firstId),
      controls_(window.controls.size(), nullptr),
      layout_(static_cast<int>(GetDpiForWindow(top)))
{
    // Z order is tab order: the controls in tab order first, then everything else.
    std::vector<const ControlDesign*> order = TabOrder(window);
    for (const ControlDesign& row : window.controls) {
        if (row.tabIndex < 0)
            order.push_back(&row);
    }
    const int dpi = static_cast<int>(GetDpiForWindow(top));
    for (const ControlDesign* row : order)
        Create(*row, dpi);
}

void WindowControls::Create(const ControlDesign& row, int dpi)
{
    // A new group for every control but an option continuing its group, of which only the first
    // is a tab stop, so that the arrow keys stay among the options.
    const bool startsGroup = StartsGroup(window_, row.id);
    const wchar_t* windowClass = WC_STATICW;
    DWORD style =
        WS_CHILD | WS_VISIBLE | (startsGroup ? WS_GROUP : 0) | (TakesFocus(row.kind) && startsGroup ? WS_TABSTOP : 0);
    DWORD exStyle = 0;
    switch (row.kind) {
    case ControlKind::Frame:
        windowClass = WC_BUTTONW;
        style |= BS_GROUPBOX;
        break;
    case ControlKind::Option:
        windowClass = WC_BUTTONW;
        style |= BS_AUTORADIOBUTTON;
        break;
    case ControlKind::Check:
        windowClass = WC_BUTTONW;
        style |= BS_AUTOCHECKBOX;
        break;
    case ControlKind::Button:
        windowClass = WC_BUTTONW;
        style |= row.id == DefaultButton(window_) ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        break;
    case ControlKind::Text: {
        windowClass = WC_EDITW;
        style |= ES_CENTER | ES_AUTOHSCROLL;
        exStyle = WS_EX_CLIENTEDGE;
        // Screen readers name a field by the static text just before it in Z order, visible or
        // not; a hidden one carries the name.
        const std::u16string name = AccessibleName(window_, row.id);
        if (!name.empty()
            && !CreateWindowExW(0, WC_STATICW, Wide(name).c_str(), WS_CHILD | WS_GROUP | SS_LEFT | SS_NOPREFIX, 0, 0, 0,
                                0, top_, nullptr, nullptr, nullptr))
            throw std::runtime_error("cannot create the name of " + std::string(row.name));
        break;
    }
    case ControlKind::Label:
    case ControlKind::Paragraph:
        style |= SS_LEFT; // wraps, drawn from the top of the box
        break;
    case ControlKind::Picture:
        style |= SS_ICON | SS_REALSIZECONTROL;
        break;
    case ControlKind::Line:
        style |= SS_LEFT; // no text: only the background brush shows
        break;
    }
    // Made in place at the window's resolution, so that laying out at that one moves nothing.
    const RECT box = PixelRect(window_, row, dpi);
    const HWND control = CreateWindowExW(
        exStyle, windowClass, Wide(row.caption).c_str(), style, box.left, box.top, box.right - box.left,
        box.bottom - box.top, top_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(firstId_ + row.id)), nullptr, nullptr);
    if (!control)
        throw std::runtime_error("cannot create control " + std::string(row.name));
    controls_[static_cast<std::size_t>(row.id)] = control;
    if (row.kind == ControlKind::Text && row.maxLength > 0)
        SendMessageW(control, EM_SETLIMITTEXT, static_cast<WPARAM>(row.maxLength), 0);
    if (row.kind == ControlKind::Line)
        lines_.Add(control, row.colour);
}

std::optional<ControlIndex> WindowControls::Find(HWND control) const
{
    const auto found = std::find(controls_.begin(), controls_.end(), control);
    if (!control || found == controls_.end())
        return std::nullopt;
    return static_cast<ControlIndex>(found - controls_.begin());
}

std::optional<ControlIndex> WindowControls::FindId(int id) const
{
    const int index = id - firstId_;
    if (index < 0 || index >= static_cast<int>(controls_.size()))
        return std::nullopt;
    return index;
}

} // namespace velmuran::win32
