#pragma once

#include "window_spec.hpp"

#include <windows.h>

// What both windows do with their own frame: their class, their size and their place.
namespace velmuran::win32 {

// Registers, once, a window class whose windows leave everything they do not handle to the
// dialog manager's default procedure (DefDlgProc), which gives them the focus keeping, default
// button and keyboard navigation of a dialog box.
void RegisterDialogClass(const wchar_t* className, WNDPROC procedure);

// The outer size of a window whose client area is the description's at a resolution.
SIZE FrameSizeFor(const WindowSpec& spec, DWORD style, DWORD exStyle, bool hasMenu, int dpi);

// Sizes a window so that its client area is the description's at a resolution, keeping its
// top-left corner, or taking the suggested rectangle (WM_DPICHANGED) first.
void SizeToClient(HWND window, const WindowSpec& spec, int dpi, const RECT* suggested = nullptr);

// Centres a window, frame included, over a rectangle of the screen, keeping it inside an area.
void CentreOver(HWND window, const RECT& over, const RECT& within);

// The work area of the screen a window is on (without the task bar).
RECT WorkAreaOf(HWND window);

} // namespace velmuran::win32
