#include "win32/windows/form1_window.hpp"

#include "core/ui/form1_design.hpp"

#include "win32/windows/frm_about_dialog.hpp"
#include "win32/windows/clipboard.hpp"
#include "win32/windows/text.hpp"
#include "win32/windows/window_frame.hpp"

#include <stdexcept>
#include <string>
#include <utility>

#include <commctrl.h>

namespace velmuran::win32 {
namespace {

constexpr wchar_t ClassName[] = L"Form1";
constexpr DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX;
// Ids above the dialog manager's IDOK and IDCANCEL, which Enter and Esc send here.
constexpr int FirstControlId = 100;
constexpr int FirstMenuId = 1000;
// Posted to a field that was just entered: selects its text again once a click that entered it
// has placed the caret.
constexpr UINT SelectAgain = WM_APP + 1;

// Every control and menu command this window or its logic refers to by name.
void requireNames(const RenderedWindow& controls, const RenderedMenu& menu)
{
    const auto require = [&controls](std::string_view name) { static_cast<void>(controls.Get(name)); };
    for (const std::string_view name : form1::Option1)
        require(name);
    for (const std::string_view name : form1::Check1)
        require(name);
    for (const std::string_view name : form1::Text2)
        require(name);
    require(form1::Text1);
    require(form1::Text3);
    require(form1::Text4);
    for (const std::string_view name : {form1::mn_berechnen, form1::mn_ende, form1::mn_info})
        static_cast<void>(menu.IdOf(name));
}

std::u16string windowText(HWND window)
{
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), length + 1)));
    return FromWide(text);
}

} // namespace

Form1Window::Form1Window(HostServices services) : services_(std::move(services))
{
    RegisterDialogClass(ClassName, OwnedWindowProc<Form1Window>, true);
    // The dialog's names are checked here too, so a wrong one stops the program at its start
    // rather than at the first "Info".
    FrmAboutDialog::RequireNames();
    menu_ = std::make_unique<RenderedMenu>(form1::Window.menus, FirstMenuId);
    // Made with its menu, at its size for the system's resolution, which the window mostly has,
    // and where it will show, centred on the primary screen, so that it need not be moved again.
    constexpr DWORD ExStyle = WS_EX_CONTROLPARENT;
    const SIZE size = FrameSizeFor(form1::Window, Style, ExStyle, true, static_cast<int>(GetDpiForSystem()));
    const RECT workArea = PrimaryWorkArea();
    const POINT place = CentredOver(size, workArea, workArea);
    CreateWindowExW(ExStyle, ClassName, Wide(form1::Window.caption).c_str(), Style, place.x, place.y, size.cx, size.cy,
                    nullptr, menu_->Bar(), GetModuleHandleW(nullptr), this);
    if (!hwnd_)
        throw std::runtime_error("cannot create the main window (error " + std::to_string(GetLastError()) + ")");
    try {
        menu_->AttachTo(hwnd_);
        controls_ = std::make_unique<RenderedWindow>(hwnd_, form1::Window, FirstControlId);
        requireNames(*controls_, *menu_);
        for (const RenderedControl& control : controls_->Controls()) {
            if (control.design->kind == ControlKind::Text)
                SetWindowSubclass(control.hwnd, FieldProc, 0, reinterpret_cast<DWORD_PTR>(this));
        }
        form_.Load();
        ApplyDpi(static_cast<int>(GetDpiForWindow(hwnd_)));
    } catch (...) {
        DestroyWindow(hwnd_);
        throw;
    }
}

Form1Window::~Form1Window()
{
    if (hwnd_)
        DestroyWindow(hwnd_);
}

void Form1Window::Show(int showCommand)
{
    const RECT workArea = WorkAreaOf(hwnd_);
    CentreOver(hwnd_, workArea, workArea);
    ShowWindow(hwnd_, showCommand);
    UpdateWindow(hwnd_);
    const HWND first = controls_->FirstTabStop();
    // Through the dialog manager, so that it keeps the focus across activations.
    SendMessageW(hwnd_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(first), TRUE);
    // An option that takes the focus becomes the chosen one.
    const RenderedControl* control = controls_->Find(first);
    if (control && control->design->kind == ControlKind::Option)
        SendMessageW(first, BM_CLICK, 0, 0);
    controls_->AttachTooltips();
}

void Form1Window::ApplyDpi(int dpi, const RECT* suggested)
{
    controls_->Layout(dpi);
    SetIcons(dpi);
    SizeToClient(hwnd_, form1::Window, dpi, suggested);
}

void Form1Window::SetIcons(int dpi)
{
    // The class's icons are drawn for the system's resolution; giving the window the same again
    // would only cost time (Wine converts every icon it is given for the X server).
    if (!bigIcon_ && dpi == static_cast<int>(GetDpiForSystem()))
        return;
    bigIcon_ = LoadAppIcon(GetSystemMetricsForDpi(SM_CXICON, static_cast<UINT>(dpi)));
    smallIcon_ = LoadAppIcon(GetSystemMetricsForDpi(SM_CXSMICON, static_cast<UINT>(dpi)));
    SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_.get()));
    SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_.get()));
}

std::u16string Form1Window::Text(std::string_view field) const
{
    return windowText(controls_->Get(field));
}

void Form1Window::SetText(std::string_view field, std::u16string_view text)
{
    SetWindowTextW(controls_->Get(field), Wide(text).c_str());
}

void Form1Window::SelectAll(std::string_view field)
{
    const HWND control = controls_->Get(field);
    SendMessageW(control, EM_SETSEL, 0, -1);
    PostMessageW(control, SelectAgain, 0, 0);
}

int Form1Window::CheckState(std::string_view check) const
{
    switch (SendMessageW(controls_->Get(check), BM_GETCHECK, 0, 0)) {
    case BST_CHECKED:
        return 1;
    case BST_INDETERMINATE:
        return 2;
    default:
        return 0;
    }
}

std::u16string Form1Window::DecimalSeparator() const
{
    wchar_t separator[8]{}; // LOCALE_SDECIMAL holds at most four characters
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8) == 0)
        return u".";
    return FromWide(separator);
}

void Form1Window::ShowMessage(std::u16string_view prompt)
{
    services_.showMessage(hwnd_, prompt);
}

void Form1Window::ShowInfo()
{
    // Called from the menu inside Windows' own call chain, which no exception may cross.
    try {
        FrmAboutDialog::ShowModal(hwnd_, services_);
    } catch (const std::exception& error) {
        const std::string what = error.what();
        ShowMessage(std::u16string(what.begin(), what.end()));
    }
}

void Form1Window::EndProgram()
{
    DestroyWindow(hwnd_);
}

bool Form1Window::IsMoveWithin(HWND other) const
{
    return other && other != hwnd_ && IsChild(hwnd_, other);
}

LRESULT CALLBACK Form1Window::FieldProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self)
{
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(field, FieldProc, 0);
        return DefSubclassProc(field, message, wParam, lParam);
    }
    return reinterpret_cast<Form1Window*>(self)->OnFieldMessage(field, message, wParam, lParam);
}

// Every event of the window, in one place.
LRESULT Form1Window::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        if (lParam == 0) {
            // A menu command; Enter and Esc (IDOK, IDCANCEL) name none and do nothing here.
            if (const std::string_view name = menu_->NameOf(id); !name.empty())
                form_.Click(name);
            return 0;
        }
        const RenderedControl* control = controls_ ? controls_->Find(reinterpret_cast<HWND>(lParam)) : nullptr;
        if (control && control->design->kind == ControlKind::Option && HIWORD(wParam) == BN_CLICKED)
            form_.Click(control->design->name);
        return 0;
    }
    case WM_CTLCOLORSTATIC:
        if (const HBRUSH line = controls_ ? controls_->LineBrush(reinterpret_cast<HWND>(lParam)) : nullptr)
            return reinterpret_cast<LRESULT>(line);
        break;
    case WM_DPICHANGED:
        ApplyDpi(HIWORD(wParam), reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_CLOSE:
        DestroyWindow(hwnd_);
        return 0;
    case WM_DESTROY:
        if (services_.programEnded)
            services_.programEnded();
        break;
    default:
        break;
    }
    return DefDlgProcW(hwnd_, message, wParam, lParam);
}

// Every event of the numeric fields, in one place.
LRESULT Form1Window::OnFieldMessage(HWND field, UINT message, WPARAM wParam, LPARAM lParam)
{
    const std::string_view name = controls_->Find(field)->design->name;
    switch (message) {
    case WM_CHAR: {
        const auto typed = static_cast<char16_t>(wParam);
        // Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+Z and the like arrive as control characters; they are
        // the field's own shortcuts, not typed text (a paste is checked as WM_PASTE below).
        const bool shortcut = typed < u' ' && typed != u'\b' && typed != u'\r' && typed != u'\n' && typed != u'\t'
            && typed != u'\x1b';
        if (shortcut)
            break;
        const char16_t accepted = form_.KeyPress(name, typed);
        if (accepted == 0)
            return 0;
        return DefSubclassProc(field, message, accepted, lParam);
    }
    case WM_PASTE: {
        // Ctrl+V, Shift+Insert and the context menu all paste through this message.
        const std::optional<std::u16string> text = ClipboardText(field);
        if (text && !form_.AcceptsText(name, *text))
            return 0;
        break; // the field's length limit cuts what is too long
    }
    case WM_SETFOCUS: {
        const LRESULT result = DefSubclassProc(field, message, wParam, lParam);
        if (IsMoveWithin(reinterpret_cast<HWND>(wParam)))
            form_.GotFocus(name);
        return result;
    }
    case WM_KILLFOCUS: {
        const LRESULT result = DefSubclassProc(field, message, wParam, lParam);
        if (IsMoveWithin(reinterpret_cast<HWND>(wParam)))
            form_.LostFocus(name);
        return result;
    }
    case SelectAgain:
        if (GetFocus() == field)
            SendMessageW(field, EM_SETSEL, 0, -1);
        return 0;
    default:
        break;
    }
    return DefSubclassProc(field, message, wParam, lParam);
}

} // namespace velmuran::win32
