// The launcher's headers first: <windows.h> defines one of their names as a macro.
#include "core/sysinfo/sys_info.hpp"
#include "win32/sysinfo/windows_registry.hpp"
#include "win32/sysinfo/windows_sys_info_host.hpp"

#include "win32/windows/frm_about_dialog.hpp"

#include "core/ui/frm_about_design.hpp"

#include "win32/windows/text.hpp"
#include "win32/windows/window_frame.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace velmuran::win32 {
namespace {

constexpr wchar_t ClassName[] = L"frmAbout";
// A fixed dialog frame with only a close box; owned, so not in the task bar.
constexpr DWORD Style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD ExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
constexpr int FirstControlId = 100;

const ControlDesign* rowWhere(bool ControlDesign::*flag)
{
    const auto& rows = frm_about::Window.controls;
    const auto found = std::find_if(rows.begin(), rows.end(), [flag](const ControlDesign& row) { return row.*flag; });
    return found == rows.end() ? nullptr : &*found;
}

} // namespace

void FrmAboutDialog::RequireNames()
{
    for (const std::string_view name : {frm_about::cmdOK, frm_about::cmdSysInfo, frm_about::picIcon,
                                        frm_about::lblTitle, frm_about::lblVersion})
        static_cast<void>(ControlNamed(frm_about::Window, name));
}

void FrmAboutDialog::ShowModal(HWND owner, const HostServices& services)
{
    FrmAboutDialog dialog(owner, services);
    EnableWindow(owner, FALSE);
    dialog.ownerDisabled_ = true;
    dialog.Show();
    MSG message{};
    while (dialog.IsOpen()) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) {
            // The program is ending: leave the quit for the main loop.
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        if (got < 0)
            break;
        if (!IsDialogMessageW(dialog.Handle(), &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

FrmAboutDialog::FrmAboutDialog(HWND owner, HostServices services) : owner_(owner), services_(std::move(services))
{
    RegisterDialogClass(ClassName, OwnedWindowProc<FrmAboutDialog>);
    CreateWindowExW(ExStyle, ClassName, Wide(frm_about::Window.caption).c_str(), Style, CW_USEDEFAULT, CW_USEDEFAULT,
                    0, 0, owner, nullptr, GetModuleHandleW(nullptr), this);
    if (!hwnd_)
        throw std::runtime_error("cannot create the info dialog (error " + std::to_string(GetLastError()) + ")");
    controls_ = std::make_unique<RenderedWindow>(hwnd_, frm_about::Window, FirstControlId);
    about_.Load();
    // Laid out after loading, so the fonts fit the texts it set.
    ApplyDpi(static_cast<int>(GetDpiForWindow(owner ? owner : hwnd_)));
}

FrmAboutDialog::~FrmAboutDialog()
{
    Close();
}

void FrmAboutDialog::Show()
{
    // Over the middle of the owner, as dialogs open, but never off the screen.
    const RECT workArea = WorkAreaOf(hwnd_);
    RECT over = workArea;
    if (owner_ && IsWindowVisible(owner_))
        GetWindowRect(owner_, &over);
    CentreOver(hwnd_, over, workArea);
    ShowWindow(hwnd_, SW_SHOW);
    SendMessageW(hwnd_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(controls_->FirstTabStop()), TRUE);
    controls_->AttachTooltips();
}

void FrmAboutDialog::ApplyDpi(int dpi, const RECT* suggested)
{
    controls_->Layout(dpi);
    SizeToClient(hwnd_, frm_about::Window, dpi, suggested);
}

void FrmAboutDialog::SetCaption(std::u16string_view caption)
{
    SetWindowTextW(hwnd_, Wide(caption).c_str());
}

void FrmAboutDialog::SetText(std::string_view control, std::u16string_view text)
{
    SetWindowTextW(controls_->Get(control), Wide(text).c_str());
}

void FrmAboutDialog::Close()
{
    if (!hwnd_)
        return;
    // The owner is enabled first, so that it, not some other program, becomes active again.
    if (ownerDisabled_) {
        EnableWindow(owner_, TRUE);
        ownerDisabled_ = false;
    }
    DestroyWindow(hwnd_);
}

void FrmAboutDialog::StartSystemInformation()
{
    WindowsRegistry registry; // read only
    WindowsSysInfoHost host([this](const std::u16string& prompt) { services_.showMessage(hwnd_, prompt); });
    StartSysInfo(registry, host);
}

const RenderedControl* FrmAboutDialog::CommandControl(int id) const
{
    const ControlDesign* row = nullptr;
    if (id == IDOK)
        row = rowWhere(&ControlDesign::isDefault);
    else if (id == IDCANCEL)
        row = rowWhere(&ControlDesign::isCancel);
    else
        return controls_->FindId(id);
    return row ? controls_->Find(controls_->Get(row->name)) : nullptr;
}

// Every event of the dialog, in one place.
LRESULT FrmAboutDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED && controls_) {
            if (const RenderedControl* control = CommandControl(LOWORD(wParam)))
                about_.Click(control->design->name);
        }
        return 0;
    case WM_CTLCOLORSTATIC:
        if (const HBRUSH line = controls_ ? controls_->LineBrush(reinterpret_cast<HWND>(lParam)) : nullptr)
            return reinterpret_cast<LRESULT>(line);
        break;
    case WM_DPICHANGED:
        ApplyDpi(HIWORD(wParam), reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_CLOSE:
        Close();
        return 0;
    default:
        break;
    }
    return DefDlgProcW(hwnd_, message, wParam, lParam);
}

} // namespace velmuran::win32
