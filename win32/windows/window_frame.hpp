#pragma once

#include "core/ui/window_design.hpp"

#include <windows.h>

// What a designed window does with its own frame: its class, its size and its place.
namespace velmuran::win32 {

// Registers, once, a window class whose windows leave everything they do not handle to the
// dialog manager's default procedure (DefDlgProc), which gives them the focus keeping, default
// button and keyboard navigation of a dialog box. With appIcon, its windows show the program's
// icon drawn for the system's resolution without being given it one by one.
void RegisterDialogClass(const wchar_t* className, WNDPROC procedure, bool appIcon = false);

// The outer size of a window whose client area is the description's at a resolution.
SIZE FrameSizeFor(const WindowDesign& design, DWORD style, DWORD exStyle, bool hasMenu, int dpi);

// Sizes a window so that its client area is the description's at a resolution, keeping its
// top-left corner, or taking the suggested rectangle (WM_DPICHANGED) first.
void SizeToClient(HWND window, const WindowDesign& design, int dpi, const RECT* suggested = nullptr);

// Where a window of a size, frame included, stands centred over a rectangle of the screen, kept
// inside an area.
POINT CentredOver(SIZE size, const RECT& over, const RECT& within);

// Centres a window, frame included, over a rectangle of the screen, keeping it inside an area;
// a window already there is not moved.
void CentreOver(HWND window, const RECT& over, const RECT& within);

// The work area of the screen a window is on (without the task bar).
RECT WorkAreaOf(HWND window);
// The work area of the primary screen, where new windows open.
RECT PrimaryWorkArea();

} // namespace velmuran::win32
