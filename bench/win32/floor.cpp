// The start-up floor for velmuran.exe: a bare Win32 window with as many standard controls of the
// same kinds (4 group boxes, 2 option buttons, 5 check boxes, 8 edit fields, 2 labels) and a
// menu bar of the same shape, built in the plainest way, with no layout, fitting or logic.
#include <windows.h>

#include <commctrl.h>

namespace {

LRESULT CALLBACK FloorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && LOWORD(wParam) == 1) {
        DestroyWindow(window);
        return 0;
    }
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HMENU MenuBar()
{
    const HMENU file = CreatePopupMenu();
    AppendMenuW(file, MF_STRING, 1, L"&Ende");
    const HMENU help = CreatePopupMenu();
    AppendMenuW(help, MF_STRING, 3, L"Hilfe zum &Programm");
    AppendMenuW(help, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(help, MF_STRING, 4, L"Info");
    const HMENU bar = CreateMenu();
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), L"&Datei");
    AppendMenuW(bar, MF_STRING, 2, L"&Berechnen");
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(help), L"&Hilfe");
    return bar;
}

void Control(HWND parent, HFONT font, const wchar_t* kind, const wchar_t* text, DWORD style, int x, int y, int w,
             int h, DWORD exStyle = 0)
{
    const HWND control = CreateWindowExW(exStyle, kind, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent,
                                         nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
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

    const HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"Floor",
                                        WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, CW_USEDEFAULT,
                                        CW_USEDEFAULT, 560, 420, nullptr, MenuBar(), instance, nullptr);
    const HFONT font = CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                   CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"MS Sans Serif");

    const wchar_t* drinks[] = {L"Bier", L"Wein", L"Sekt", L"Likör", L"Schnaps"};
    Control(window, font, L"BUTTON", L"Getränke", BS_GROUPBOX, 8, 8, 260, 200);
    for (int i = 0; i < 5; ++i) {
        Control(window, font, L"BUTTON", drinks[i], BS_AUTOCHECKBOX | WS_TABSTOP, 16, 28 + 34 * i, 120, 20);
        Control(window, font, L"EDIT", L"0", ES_AUTOHSCROLL | WS_TABSTOP, 150, 28 + 34 * i, 100, 22, WS_EX_CLIENTEDGE);
    }
    Control(window, font, L"BUTTON", L"Eigenes Getränk", BS_GROUPBOX, 280, 8, 260, 110);
    Control(window, font, L"STATIC", L"Vol.-%", 0, 288, 32, 80, 20);
    Control(window, font, L"EDIT", L"0", ES_AUTOHSCROLL | WS_TABSTOP, 380, 28, 100, 22, WS_EX_CLIENTEDGE);
    Control(window, font, L"STATIC", L"ml", 0, 288, 66, 80, 20);
    Control(window, font, L"EDIT", L"0", ES_AUTOHSCROLL | WS_TABSTOP, 380, 62, 100, 22, WS_EX_CLIENTEDGE);
    Control(window, font, L"BUTTON", L"Gewicht", BS_GROUPBOX, 280, 126, 260, 70);
    Control(window, font, L"EDIT", L"75", ES_AUTOHSCROLL | WS_TABSTOP, 290, 150, 100, 22, WS_EX_CLIENTEDGE);
    Control(window, font, L"BUTTON", L"Geschlecht", BS_GROUPBOX, 8, 216, 260, 90);
    Control(window, font, L"BUTTON", L"männlich", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 16, 240, 120, 20);
    Control(window, font, L"BUTTON", L"weiblich", BS_AUTORADIOBUTTON, 16, 270, 120, 20);

    ShowWindow(window, showCommand);
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return static_cast<int>(message.wParam);
}
