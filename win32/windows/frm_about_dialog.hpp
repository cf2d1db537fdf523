#pragma once

#include "core/sysinfo/registry_locator.hpp"
#include "core/ui/frm_about.hpp"
#include "win32/sysinfo/windows_file_finder.hpp"
#include "win32/sysinfo/windows_registry.hpp"
#include "win32/windows/designed_window.hpp"
#include "win32/windows/services.hpp"

#include <string>
#include <string_view>

#include <windows.h>

namespace velmuran::win32 {

// The info dialog "frmAbout": draws the description over its owner, forwards its buttons to the
// dialog's logic, and starts programs and shows messages for it. The system information program
// is where the machine-wide registry names it.
class FrmAboutDialog final : public DesignedWindow, public FrmAboutView {
public:
    // Shows the dialog over its owner and returns when it is closed; the owner takes no input
    // meanwhile.
    static void ShowModal(HWND owner, const HostServices& services);

    // Made hidden and loaded, at the owner's resolution. Throws when Windows cannot make the
    // dialog or a control; no window is left then.
    FrmAboutDialog(HWND owner, HostServices services);
    ~FrmAboutDialog() override;

    // Shown centred over the owner, the focus where the dialog starts, then given its tooltips
    // if any.
    void Show();

    [[nodiscard]] bool IsOpen() const { return Handle() != nullptr; }
    [[nodiscard]] HWND Control(frm_about::Control control) const { return Controls().Get(control); }

    void SetCaption(std::u16string_view caption) override;
    void SetText(frm_about::Control control, std::u16string_view text) override;
    void Close() override;
    [[nodiscard]] bool LaunchProgram(const std::u16string& path) override;
    void ShowMessage(const std::u16string& prompt) override;

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    HWND owner_;
    HostServices services_;
    bool ownerDisabled_ = false;
    WindowsRegistry registry_;
    WindowsFileFinder files_;
    RegistryLocator locator_{registry_, files_};
    FrmAbout logic_{*this, locator_};
};

} // namespace velmuran::win32
