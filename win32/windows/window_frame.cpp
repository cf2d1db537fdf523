/*
 * Registers window classes that lean on the dialog manager, and works out the size and place of
 * designed windows. FrameSizeFor predicts the outer size for a wanted client area; SizeToClient
 * applies a size, measures the client area that results and makes up the difference. CentredOver
 * does the centring arithmetic alone, and CentreOver applies it to an existing window. Nothing is
 * remembered between calls.
 */
#include "win32/windows/window_frame.hpp"

#include "win32/windows/app_icon.hpp"

#include <algorithm>

namespace velmuran::win32 {

void RegisterDialogClass(const wchar_t* className, WNDPROC procedure, bool appIcon)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    // A class already registered stays as it is: a later call with another procedure or icon
    // choice changes nothing.
    if (GetClassInfoExW(instance, className, &windowClass))
        return;
    windowClass.lpfnWndProc = procedure;
    windowClass.cbWndExtra = DLGWINDOWEXTRA; // room for DefDlgProc's own data
    windowClass.hInstance = instance;
    if (appIcon) {
        // Kept by the class for the program's lifetime.
        const auto dpi = GetDpiForSystem();
        windowClass.hIcon = LoadAppIcon(GetSystemMetricsForDpi(SM_CXICON, dpi)).release();
        windowClass.hIconSm = LoadAppIcon(GetSystemMetricsForDpi(SM_CXSMICON, dpi)).release();
    }
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A system colour passed as a class brush has to be its index plus one, so that index zero
    // differs from no brush.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = className;
    RegisterClassExW(&windowClass);
}

SIZE FrameSizeFor(const WindowDesign& design, DWORD style, DWORD exStyle, bool hasMenu, int dpi)
{
    RECT frame{0, 0, TwipsToPixels(design.client.width, dpi), TwipsToPixels(design.client.height, dpi)};
    // Allows for a menu bar of a single row only; SizeToClient makes up for one that wraps.
    AdjustWindowRectExForDpi(&frame, style, hasMenu, exStyle, static_cast<UINT>(dpi));
    return {frame.right - frame.left, frame.bottom - frame.top};
}

void SizeToClient(HWND window, const WindowDesign& design, int dpi, const RECT* suggested)
{
    const SIZE client{TwipsToPixels(design.client.width, dpi), TwipsToPixels(design.client.height, dpi)};
    constexpr UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    RECT actual{};
    GetClientRect(window, &actual);
    if (suggested) {
        SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, flags);
        // Measured again, since the suggested rectangle need not give exactly the client area
        // wanted.
        GetClientRect(window, &actual);
    } else if (actual.right != client.cx || actual.bottom != client.cy) {
        // Not for a window made at its size already: every move of a window costs time.
        const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
        const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
        const SIZE frame = FrameSizeFor(design, style, exStyle, GetMenu(window) != nullptr, dpi);
        SetWindowPos(window, nullptr, 0, 0, frame.cx, frame.cy, flags | SWP_NOMOVE);
        GetClientRect(window, &actual);
    }
    // A menu bar that wraps, or one measured at another resolution than the window's, leaves
    // the client area off by its difference: correct by what is actually there.
    RECT outer{};
    GetWindowRect(window, &outer);
    // If 300 pixels of height are wanted and a wrapped menu leaves 280, dy is 20 and the outer
    // height grows by 20.
    const LONG dx = client.cx - actual.right;
    const LONG dy = client.cy - actual.bottom;
    if (dx != 0 || dy != 0)
        SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left + dx, outer.bottom - outer.top + dy,
                     flags | SWP_NOMOVE);
}

POINT CentredOver(SIZE size, const RECT& over, const RECT& within)
{
    // A window 200 wide over a rectangle from 100 to 500 gets left = (100 + 500 - 200) / 2 = 200.
    LONG left = (over.left + over.right - size.cx) / 2;
    LONG top = (over.top + over.bottom - size.cy) / 2;
    // The near edge is applied last, so a window larger than the area starts at its left and top
    // and overhangs on the far side.
    left = std::max(within.left, std::min(left, within.right - size.cx));
    top = std::max(within.top, std::min(top, within.bottom - size.cy));
    return {left, top};
}

void CentreOver(HWND window, const RECT& over, const RECT& within)
{
    RECT outer{};
    GetWindowRect(window, &outer);
    const POINT place = CentredOver({outer.right - outer.left, outer.bottom - outer.top}, over, within);
    if (place.x != outer.left || place.y != outer.top)
        SetWindowPos(window, nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT WorkAreaOf(HWND window)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    // A window that is on no screen gets the primary one's work area.
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    return monitor.rcWork;
}

RECT PrimaryWorkArea()
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    // The primary screen has its top-left corner at (0, 0).
    GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor);
    return monitor.rcWork;
}

} // namespace velmuran::win32
