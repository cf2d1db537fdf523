#pragma once

#include "core/ui/form1.hpp"
#include "win32/windows/app_icon.hpp"
#include "win32/windows/designed_window.hpp"
#include "win32/windows/services.hpp"
#include "win32/windows/menu.hpp"

#include <string>
#include <string_view>

#include <windows.h>

namespace velmuran::win32 {

// The main window "Form1": draws the description, forwards the user's doings to the window's
// logic and does what the logic asks.
class Form1Window final : public DesignedWindow, public Form1View {
public:
    // Made hidden and loaded. Throws when Windows cannot make the window or a control; no window
    // is left then.
    explicit Form1Window(HostServices services);
    // The window goes first, while all of this is there for its last messages.
    ~Form1Window() override;

    // Shown centred on its screen, with the focus where the window starts; the tooltips come once
    // it is drawn.
    void Show(int showCommand);

    [[nodiscard]] HWND Control(form1::Control control) const { return Controls().Get(control); }

    [[nodiscard]] std::u16string Text(form1::Control field) const override;
    void SetText(form1::Control field, std::u16string_view text) override;
    void SelectAll(form1::Control field) override;
    [[nodiscard]] CheckState CheckStateOf(form1::Control check) const override;
    [[nodiscard]] std::u16string DecimalSeparator() const override;
    void ShowMessage(std::u16string_view prompt) override;
    void ShowInfo() override;
    void EndProgram() override;

private:
    static LRESULT CALLBACK FieldProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT OnFieldMessage(HWND field, form1::Control control, UINT message, WPARAM wParam, LPARAM lParam);
    void DpiApplied(int dpi) override;
    // Where the focus comes from or goes to, by the window WM_SETFOCUS and WM_KILLFOCUS name.
    [[nodiscard]] FocusPeer PeerOf(HWND other) const;
    void Edit(HWND field, form1::Control control, const FieldInput& input);

    HostServices services_;
    RenderedMenu menu_;
    AppIcon bigIcon_;
    AppIcon smallIcon_;
    Form1 logic_{*this};
    // The numeric keypad's decimal key was the last key pressed in a field: the character that
    // the keyboard layout makes of it is the decimal point, whatever it is.
    bool decimalKey_ = false;
};

} // namespace velmuran::win32
