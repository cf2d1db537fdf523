#pragma once

#include "core/ui/frm_about.hpp"

#include "win32/windows/host_services.hpp"
#include "win32/windows/renderer.hpp"
#include "win32/windows/window_frame.hpp"

#include <memory>
#include <string_view>

#include <windows.h>

namespace velmuran::win32 {

// The info dialog "frmAbout": draws the description over its owner and forwards its buttons to
// the dialog's logic.
class FrmAboutDialog final : public FrmAboutView {
public:
    // Shows the dialog over its owner and returns when it is closed; the owner takes no input
    // meanwhile.
    static void ShowModal(HWND owner, const HostServices& services);

    // Throws std::logic_error naming a control the dialog refers to that its description lacks.
    static void RequireNames();

    // Made hidden and loaded, at the owner's resolution.
    FrmAboutDialog(HWND owner, HostServices services);
    ~FrmAboutDialog() override;
    FrmAboutDialog(const FrmAboutDialog&) = delete;
    FrmAboutDialog& operator=(const FrmAboutDialog&) = delete;

    // Shown centred over the owner, the first button focused, then given its tooltips if any.
    void Show();
    void ApplyDpi(int dpi, const RECT* suggested = nullptr);

    [[nodiscard]] bool IsOpen() const { return hwnd_ != nullptr; }
    [[nodiscard]] HWND Handle() const { return hwnd_; }
    [[nodiscard]] const RenderedWindow& Controls() const { return *controls_; }
    [[nodiscard]] HWND Control(std::string_view name) const { return controls_->Get(name); }

    void SetCaption(std::u16string_view caption) override;
    void SetText(std::string_view control, std::u16string_view text) override;
    void Close() override;
    void StartSystemInformation() override;

private:
    friend LRESULT CALLBACK OwnedWindowProc<FrmAboutDialog>(HWND, UINT, WPARAM, LPARAM);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // The button that Enter (IDOK) or Esc (IDCANCEL) stands for, or the control of an id.
    [[nodiscard]] const RenderedControl* CommandControl(int id) const;

    HWND owner_;
    HostServices services_;
    HWND hwnd_ = nullptr;
    bool ownerDisabled_ = false;
    std::unique_ptr<RenderedWindow> controls_;
    FrmAbout about_{*this};
};

} // namespace velmuran::win32
