#include "win32/windows/frm_about_dialog.hpp"

#include "core/ui/frm_about_design.hpp"
#include "win32/sysinfo/program_start.hpp"
#include "win32/text.hpp"

#include <utility>

namespace velmuran::win32 {
namespace {

constexpr wchar_t ClassName[] = L"frmAbout";
// A fixed dialog frame with only a close box; owned, so not in the task bar.
constexpr DWORD Style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD ExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
constexpr int FirstControlId = 100;

} // namespace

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

FrmAboutDialog::FrmAboutDialog(HWND owner, HostServices services)
    : DesignedWindow(frm_about::Window), owner_(owner), services_(std::move(services))
{
    TopWindow top{ClassName, Style, ExStyle};
    top.owner = owner;
    Create(top, nullptr, FirstControlId);
    logic_.Load();
    // Laid out after loading, so the fonts fit the texts it set.
    ApplyDpi(static_cast<int>(GetDpiForWindow(owner ? owner : Handle())));
}

FrmAboutDialog::~FrmAboutDialog() { Close(); }

void FrmAboutDialog::Show()
{
    // Over the middle of the owner, as dialogs open, but never off the screen.
    RECT over{};
    const bool overOwner = owner_ && IsWindowVisible(owner_) && GetWindowRect(owner_, &over);
    ShowCentred(SW_SHOW, overOwner ? &over : nullptr);
}

void FrmAboutDialog::SetCaption(std::u16string_view caption) { SetWindowTextW(Handle(), Wide(caption).c_str()); }

void FrmAboutDialog::SetText(frm_about::Control control, std::u16string_view text)
{
    SetWindowTextW(Control(control), Wide(text).c_str());
}

void FrmAboutDialog::Close()
{
    if (!Handle())
        return;
    // The owner is enabled first, so that it, not some other program, becomes active again.
    if (ownerDisabled_) {
        EnableWindow(owner_, TRUE);
        ownerDisabled_ = false;
    }
    DestroyWindow(Handle());
}

bool FrmAboutDialog::LaunchProgram(const std::u16string& path) { return StartProgram(path); }

void FrmAboutDialog::ShowMessage(const std::u16string& prompt) { services_.showMessage(Handle(), prompt); }

// Every event of the dialog, in one place.
LRESULT FrmAboutDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED) {
            if (const auto control = CommandControl(LOWORD(wParam)))
                logic_.Click(IdAt<frm_about::Control>(*control));
        }
        return 0;
    case WM_CLOSE:
        Close();
        return 0;
    default:
        break;
    }
    return DefaultMessage(message, wParam, lParam);
}

} // namespace velmuran::win32
