/*
 * Registers each row's tooltip text with one shared tooltip control, which is made on demand and
 * owned by the top window.
 */
#include "win32/windows/tooltips.hpp"

#include "win32/text.hpp"

#include <string>

#include <commctrl.h>

namespace velmuran::win32 {

void WindowTooltips::Attach(HWND top, const WindowDesign& window, std::span<const HWND> controls)
{
    if (attached_)
        return;
    // Set before anything is made, so a failed creation is not tried again by a later call.
    attached_ = true;
    for (const ControlDesign& row : window.controls) {
        if (row.tooltip.empty())
            continue;
        // Made at the first row that has a tooltip, so a window without any never pays for the
        // control.
        if (!tooltips_) {
            tooltips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                        WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                                        CW_USEDEFAULT, CW_USEDEFAULT, top, nullptr, nullptr, nullptr);
            if (!tooltips_)
                return;
        }
        std::wstring copy = Wide(row.tooltip); // the tooltip keeps its own copy
        TTTOOLINFOW tool{};
        tool.cbSize = TTTOOLINFOW_V2_SIZE; // understood by every common controls version
        // The id is a window handle, and the tooltip subclasses that window to see its mouse
        // messages without relaying.
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = top;
        tool.uId = reinterpret_cast<UINT_PTR>(controls[static_cast<std::size_t>(row.id)]);
        tool.lpszText = copy.data();
        SendMessageW(tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

} // namespace velmuran::win32
