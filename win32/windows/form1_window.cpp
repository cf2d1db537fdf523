#include "win32/windows/form1_window.hpp"

#include "core/ui/form1_design.hpp"
#include "win32/text.hpp"
#include "win32/windows/clipboard.hpp"
#include "win32/windows/frm_about_dialog.hpp"
#include "win32/windows/window_frame.hpp"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include <commctrl.h>

namespace velmuran::win32 {
namespace {

constexpr wchar_t ClassName[] = L"Form1";
constexpr DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX;
constexpr DWORD ExStyle = WS_EX_CONTROLPARENT;
// Ids above the dialog manager's IDOK and IDCANCEL, which Enter and Esc send here.
constexpr int FirstControlId = 100;
constexpr int FirstMenuId = 1000;
// Posted to a field that was just entered: selects its text again once a click that entered it
// has placed the caret.
constexpr UINT SelectAgain = WM_APP + 1;

} // namespace

Form1Window::Form1Window(HostServices services)
    : DesignedWindow(form1::Window), services_(std::move(services)), menu_(form1::Window.menus, FirstMenuId)
{
    // Made with its menu, at its size for the system's resolution, which the window mostly has,
    // and where it will show, centred on the primary screen, so that it need not be moved again.
    const SIZE size = FrameSizeFor(form1::Window, Style, ExStyle, true, static_cast<int>(GetDpiForSystem()));
    const RECT workArea = PrimaryWorkArea();
    Create({ClassName, Style, ExStyle, CentredOver(size, workArea, workArea), size, nullptr, true}, &menu_,
           FirstControlId);
    for (const ControlDesign& row : form1::Window.controls) {
        if (row.kind == ControlKind::Text)
            SetWindowSubclass(Controls().Handle(row.id), FieldProc, 0, 0);
    }
    logic_.Load();
    ApplyDpi(static_cast<int>(GetDpiForWindow(Handle())));
}

Form1Window::~Form1Window()
{
    if (Handle())
        DestroyWindow(Handle());
}

void Form1Window::Show(int showCommand) { ShowCentred(showCommand, nullptr); }

void Form1Window::DpiApplied(int dpi)
{
    // The class's icons are drawn for the system's resolution; giving the window the same again
    // would only cost time (Wine converts every icon it is given for the X server).
    if (!bigIcon_ && dpi == static_cast<int>(GetDpiForSystem()))
        return;
    bigIcon_ = LoadAppIcon(GetSystemMetricsForDpi(SM_CXICON, static_cast<UINT>(dpi)));
    smallIcon_ = LoadAppIcon(GetSystemMetricsForDpi(SM_CXSMICON, static_cast<UINT>(dpi)));
    SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_.get()));
    SendMessageW(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_.get()));
}

std::u16string Form1Window::Text(form1::Control field) const { return WindowText(Control(field)); }

void Form1Window::SetText(form1::Control field, std::u16string_view text)
{
    SetWindowTextW(Control(field), Wide(text).c_str());
}

void Form1Window::SelectAll(form1::Control field)
{
    const HWND control = Control(field);
    SendMessageW(control, EM_SETSEL, 0, -1);
    PostMessageW(control, SelectAgain, 0, 0);
}

CheckState Form1Window::CheckStateOf(form1::Control check) const
{
    switch (SendMessageW(Control(check), BM_GETCHECK, 0, 0)) {
    case BST_CHECKED:
        return CheckState::Checked;
    case BST_INDETERMINATE:
        return CheckState::Greyed;
    default:
        return CheckState::Unchecked;
    }
}

std::u16string Form1Window::DecimalSeparator() const
{
    wchar_t separator[8]{}; // LOCALE_SDECIMAL holds at most four characters
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8) == 0)
        return u".";
    return FromWide(separator);
}

void Form1Window::ShowMessage(std::u16string_view prompt) { services_.showMessage(Handle(), prompt); }

void Form1Window::ShowInfo()
{
    // Called from the menu inside Windows' own call chain, which no exception may cross. A dialog
    // Windows cannot make does not open; the main window goes on as it was.
    try {
        FrmAboutDialog::ShowModal(Handle(), services_);
    } catch (const std::exception&) {}
}

void Form1Window::EndProgram() { DestroyWindow(Handle()); }

FocusPeer Form1Window::PeerOf(HWND other) const
{
    // The window itself hands the focus on to its control when it is activated again: that is
    // coming back from elsewhere, not a move within.
    return other && other != Handle() && IsChild(Handle(), other) ? FocusPeer::ThisWindow : FocusPeer::Elsewhere;
}

LRESULT CALLBACK Form1Window::FieldProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(field, FieldProc, 0);
        return DefSubclassProc(field, message, wParam, lParam);
    }
    // Reached through the top window, which lets go of its object before the object goes.
    if (auto* self = static_cast<Form1Window*>(OwnerOf(GetParent(field)))) {
        if (const auto index = self->Controls().Find(field))
            return self->OnFieldMessage(field, IdAt<form1::Control>(*index), message, wParam, lParam);
    }
    return DefSubclassProc(field, message, wParam, lParam);
}

// Every event of the window, in one place.
LRESULT Form1Window::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        if (lParam == 0) {
            // A menu command; Enter and Esc (IDOK, IDCANCEL) name none here.
            if (const auto entry = menu_.CommandAt(id))
                logic_.Click(IdAt<form1::Menu>(*entry));
            return 0;
        }
        if (HIWORD(wParam) == BN_CLICKED) {
            if (const auto control = CommandControl(id))
                logic_.Click(IdAt<form1::Control>(*control));
        }
        return 0;
    }
    case WM_CLOSE:
        DestroyWindow(Handle());
        return 0;
    case WM_DESTROY:
        if (services_.programEnded)
            services_.programEnded();
        break;
    default:
        break;
    }
    return DefaultMessage(message, wParam, lParam);
}

// Every event of the numeric fields, in one place.
LRESULT Form1Window::OnFieldMessage(HWND field, form1::Control control, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_KEYDOWN:
        decimalKey_ = wParam == VK_DECIMAL;
        break;
    case WM_CHAR: {
        const auto typed = std::exchange(decimalKey_, false) ? KeypadDecimalKey : static_cast<char16_t>(wParam);
        // Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+Z and the like arrive as control characters; they are
        // the field's own shortcuts, not typed text (a paste is checked as WM_PASTE below).
        const bool shortcut =
            typed < u' ' && typed != u'\b' && typed != u'\r' && typed != u'\n' && typed != u'\t' && typed != u'\x1b';
        if (shortcut)
            break;
        // Backspace, once let through, is the field's own deleting, which its undo knows.
        if (typed == u'\b')
            return logic_.KeyPress(control, typed) ? DefSubclassProc(field, message, wParam, lParam) : 0;
        Edit(field, control, TypedText{{&typed, 1}});
        return 0;
    }
    case WM_PASTE:
        // Ctrl+V, Shift+Insert and the context menu all paste through this message.
        if (const std::optional<std::u16string> text = ClipboardText(field))
            Edit(field, control, InsertedText{*text});
        return 0;
    case WM_SETFOCUS: {
        const LRESULT result = DefSubclassProc(field, message, wParam, lParam);
        logic_.GotFocus(control, PeerOf(reinterpret_cast<HWND>(wParam)));
        return result;
    }
    case WM_KILLFOCUS: {
        const LRESULT result = DefSubclassProc(field, message, wParam, lParam);
        logic_.LostFocus(control, PeerOf(reinterpret_cast<HWND>(wParam)));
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

// The logic decides what the input does to the field; exactly that replacement is made, through
// the field's own replace so that its undo can take it back.
void Form1Window::Edit(HWND field, form1::Control control, const FieldInput& input)
{
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const std::optional<FieldEdit> edit = logic_.Edit(control, WindowText(field), {start, end}, input);
    if (!edit)
        return;
    SendMessageW(field, EM_SETSEL, edit->start, static_cast<LPARAM>(edit->end));
    SendMessageW(field, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(Wide(edit->text).c_str()));
}

} // namespace velmuran::win32
