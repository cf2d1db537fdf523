// The start-up floor for velmuran.exe: a bare Win32 window with the main window's standard
// controls (4 group boxes, 2 option buttons, 5 check boxes, 8 edit fields, 2 labels) at their
// places at 96 dpi and the same menu bar, read from the same description, built in the plainest
// way: one font at the design size, no fitting, no tooltips, no icon, no logic.
#include "core/ui/design_rules.hpp"
#include "core/ui/form1_design.hpp"
#include "win32/text.hpp"
#include "win32/windows/fonts.hpp"

#include <windows.h>

#include <commctrl.h>

#include <vector>

namespace {

using velmuran::ControlKind;
using velmuran::win32::Wide;

// A twip is 1/1440 inch, so 15 twips make one pixel at this fixed resolution.
constexpr int Dpi = 96;
// Menu command ids count up from here in the description's order.
constexpr int FirstMenuId = 1;

int pixels(int twips) { return velmuran::TwipsToPixels(twips, Dpi); }

// Built from the same base as the ids in menuBar(); the two must change together or FloorProc() no
// longer recognises this command.
constexpr int EndId = FirstMenuId + velmuran::IndexOf(velmuran::form1::Menu::mn_ende);

LRESULT CALLBACK FloorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A menu command has lParam 0, while a control's notification carries its window handle there,
    // so the two can't be confused.
    if (message == WM_COMMAND && lParam == 0 && LOWORD(wParam) == EndId) {
        DestroyWindow(window);
        return 0;
    }
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    // Closing by the title bar comes through here: the default handling of WM_CLOSE destroys the
    // window, which leads to WM_DESTROY above and ends the message loop.
    return DefWindowProcW(window, message, wParam, lParam);
}

HMENU menuBar()
{
    const HMENU bar = CreateMenu();
    const auto& menus = velmuran::form1::Window.menus;
    // Indexed by row id. Only Menu rows fill their slot, and a parent must come before its entries
    // in the list, as its popup is looked up while the bar is being built.
    std::vector<HMENU> popups(menus.size(), nullptr);
    for (const velmuran::MenuDesign& row : menus) {
        const HMENU parent = row.parent == velmuran::NoMenu ? bar : popups[static_cast<std::size_t>(row.parent)];
        switch (row.kind) {
        case velmuran::MenuKind::Menu:
            popups[static_cast<std::size_t>(row.id)] = CreatePopupMenu();
            AppendMenuW(parent, MF_POPUP, reinterpret_cast<UINT_PTR>(popups[static_cast<std::size_t>(row.id)]),
                        Wide(row.caption).c_str());
            break;
        case velmuran::MenuKind::Command:
            AppendMenuW(parent, MF_STRING, static_cast<UINT_PTR>(FirstMenuId) + static_cast<UINT_PTR>(row.id),
                        Wide(row.caption).c_str());
            break;
        case velmuran::MenuKind::Separator:
            AppendMenuW(parent, MF_SEPARATOR, 0, nullptr);
            break;
        }
    }
    return bar;
}

// A standard control of a row's kind, a child of the top window at its frame's offset.
void control(HWND parent, HFONT font, const velmuran::ControlDesign& row)
{
    const velmuran::WindowDesign& design = velmuran::form1::Window;
    const bool startsGroup = velmuran::StartsGroup(design, row.id);
    const wchar_t* kind = WC_BUTTONW;
    DWORD style = WS_CHILD | WS_VISIBLE;
    DWORD exStyle = 0;
    switch (row.kind) {
    case ControlKind::Frame:
        style |= BS_GROUPBOX;
        break;
    case ControlKind::Option:
        // Only the option that starts a group gets WS_GROUP and the tab stop. Checking an option
        // clears the others in its group, which runs to the next WS_GROUP control, so creation
        // order matters too.
        style |= BS_AUTORADIOBUTTON | (startsGroup ? WS_GROUP | WS_TABSTOP : 0);
        break;
    case ControlKind::Check:
        style |= BS_AUTOCHECKBOX | WS_TABSTOP;
        break;
    case ControlKind::Text:
        kind = WC_EDITW;
        style |= ES_AUTOHSCROLL | WS_TABSTOP;
        exStyle = WS_EX_CLIENTEDGE;
        break;
    default:
        kind = WC_STATICW;
        break;
    }
    int left = row.place.left;
    int top = row.place.top;
    // A row's place is relative to its frame, but the control becomes a child of the top window,
    // so the frame's offset is added. For example, 120 twips inside a frame at 240 give 360, or 24
    // pixels. Only one level of container is followed.
    if (row.container != velmuran::NoControl) {
        const velmuran::ControlDesign& frame = velmuran::Row(design, row.container);
        left += frame.place.left;
        top += frame.place.top;
    }
    const HWND made = CreateWindowExW(exStyle, kind, Wide(row.caption).c_str(), style, pixels(left), pixels(top),
                                      pixels(row.place.width), pixels(row.place.height), parent, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
    // The control borrows the font and doesn't free it, so the handle must outlive the control. No
    // redraw is asked for because the window isn't shown yet.
    SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand)
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = FloorProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"VelmuranStartupFloor";
    RegisterClassExW(&windowClass);

    const velmuran::WindowDesign& design = velmuran::form1::Window;
    // Without a sizing border or maximize box the window keeps the design's size.
    constexpr DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT frame{0, 0, pixels(design.client.width), pixels(design.client.height)};
    // Grows the client rectangle to the outer one, with TRUE adding room for the menu bar. left
    // and top turn negative, hence the differences below.
    AdjustWindowRectEx(&frame, Style, TRUE, 0);
    const HWND window =
        CreateWindowExW(0, windowClass.lpszClassName, L"Floor", Style, CW_USEDEFAULT, CW_USEDEFAULT,
                        frame.right - frame.left, frame.bottom - frame.top, nullptr, menuBar(), instance, nullptr);
    // The design's face at the design's size, as the system's font mapper gives it.
    const HFONT font = CreateFontW(-MulDiv(static_cast<int>(velmuran::DialogPointSize), Dpi, 72), 0, 0, 0, FW_NORMAL,
                                   FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                   DEFAULT_QUALITY, DEFAULT_PITCH, velmuran::win32::DesignFace);

    // Done while the window is still hidden, so that it first appears with its controls in place.
    for (const velmuran::ControlDesign& row : design.controls)
        control(window, font, row);

    ShowWindow(window, showCommand);
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Moves the focus on Tab and the arrow keys, using the tab stops and groups set in
        // control(). A message it has processed must not be dispatched again.
        if (!IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return static_cast<int>(message.wParam);
}
