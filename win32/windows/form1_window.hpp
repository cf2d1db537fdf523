#pragma once

#include "core/ui/form1.hpp"

#include "win32/windows/app_icon.hpp"
#include "win32/windows/host_services.hpp"
#include "win32/windows/menu.hpp"
#include "win32/windows/renderer.hpp"
#include "win32/windows/window_frame.hpp"

#include <memory>
#include <string>
#include <string_view>

#include <windows.h>

namespace velmuran::win32 {

// The main window "Form1": draws the description, forwards the user's doings to the window's
// logic and does what the logic asks.
class Form1Window final : public Form1View {
public:
    // Made hidden and loaded. Throws when a control the window looks up is missing from the
    // description, naming it, or when Windows cannot make the window.
    explicit Form1Window(HostServices services);
    ~Form1Window() override;
    Form1Window(const Form1Window&) = delete;
    Form1Window& operator=(const Form1Window&) = delete;

    // Shown centred on its screen, with the first control in tab order focused and, being an
    // option, chosen; the tooltips come once it is drawn.
    void Show(int showCommand);
    // Lays the window out anew at a resolution, in the suggested place when Windows gives one.
    void ApplyDpi(int dpi, const RECT* suggested = nullptr);

    // Null once the window is gone.
    [[nodiscard]] HWND Handle() const { return hwnd_; }
    [[nodiscard]] const RenderedWindow& Controls() const { return *controls_; }
    [[nodiscard]] HWND Control(std::string_view name) const { return controls_->Get(name); }
    [[nodiscard]] const Form1& Logic() const { return form_; }

    [[nodiscard]] std::u16string Text(std::string_view field) const override;
    void SetText(std::string_view field, std::u16string_view text) override;
    void SelectAll(std::string_view field) override;
    [[nodiscard]] int CheckState(std::string_view check) const override;
    [[nodiscard]] std::u16string DecimalSeparator() const override;
    void ShowMessage(std::u16string_view prompt) override;
    void ShowInfo() override;
    void EndProgram() override;

private:
    friend LRESULT CALLBACK OwnedWindowProc<Form1Window>(HWND, UINT, WPARAM, LPARAM);
    static LRESULT CALLBACK FieldProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnFieldMessage(HWND field, UINT message, WPARAM wParam, LPARAM lParam);
    // Whether the focus comes from or goes to another control of this window, rather than to or
    // from another window (activation, the message box, the info dialog).
    [[nodiscard]] bool IsMoveWithin(HWND other) const;
    void SetIcons(int dpi);

    HostServices services_;
    HWND hwnd_ = nullptr;
    std::unique_ptr<RenderedMenu> menu_;
    std::unique_ptr<RenderedWindow> controls_;
    UniqueIcon bigIcon_;
    UniqueIcon smallIcon_;
    Form1 form_{*this};
};

} // namespace velmuran::win32
