#pragma once

#include "core/ui/window_design.hpp"
#include "win32/windows/menu.hpp"
#include "win32/windows/renderer.hpp"

#include <memory>
#include <optional>

#include <windows.h>

namespace velmuran::win32 {

// How a designed window's top window is made.
struct TopWindow {
    const wchar_t* className;
    DWORD style;
    DWORD exStyle;
    POINT place{CW_USEDEFAULT, CW_USEDEFAULT};
    SIZE size{};
    HWND owner = nullptr;
    bool classIcon = false; // the class gives its windows the program's icon
};

// What every window drawn from a description does alike: a procedure that hands each message to
// the object that made the window, its controls, a change of resolution, the colours of its
// lines, centring, the focus when it is shown, and the buttons Enter and Esc press.
class DesignedWindow {
public:
    DesignedWindow(const DesignedWindow&) = delete;
    DesignedWindow& operator=(const DesignedWindow&) = delete;

    // Null once the window is gone.
    [[nodiscard]] HWND Handle() const { return hwnd_; }
    [[nodiscard]] const WindowControls& Controls() const { return *controls_; }
    // Lays the window out anew at a resolution, in the suggested place when Windows gives one.
    void ApplyDpi(int dpi, const RECT* suggested = nullptr);

protected:
    explicit DesignedWindow(const WindowDesign& design) : design_(design) {}
    // A window still there is let go of before it is destroyed: destroying it sends messages to
    // it and its controls, and none may reach this object, parts of which are gone already (all
    // of a derived class's, and more when making it failed half way).
    virtual ~DesignedWindow();

    // Makes the top window, hidden, with the menu bar if any and the controls. Called from the
    // derived class's constructor, once the object is of its final type: from the first message
    // on, the window's procedure hands every message to OnMessage. Throws std::runtime_error when
    // Windows cannot make the window or a control; what was made goes with this object then.
    void Create(const TopWindow& top, RenderedMenu* menu, int firstControlId);

    virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;
    // What every designed window answers alike: the lines' colours and a change of resolution;
    // everything else goes to the dialog manager's default procedure.
    LRESULT DefaultMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // Once the controls are laid out at a new resolution, before the window takes its size.
    virtual void DpiApplied(int /*dpi*/) {}

    // Centres the window over a rectangle of the screen (its screen's work area for none), shows
    // it, gives the focus where the window starts, and then the tooltips.
    void ShowCentred(int showCommand, const RECT* over);
    // The control a WM_COMMAND id stands for: Enter's IDOK the default button, Esc's IDCANCEL the
    // cancel button, any other id the control of that id; nothing for none.
    [[nodiscard]] std::optional<ControlIndex> CommandControl(int id) const;

    // The object of a designed top window, or nullptr once it has let go of it: how the
    // procedures of controls reach their window's object, so that they never outlive it.
    [[nodiscard]] static DesignedWindow* OwnerOf(HWND top);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    const WindowDesign& design_;
    HWND hwnd_ = nullptr;
    std::unique_ptr<WindowControls> controls_;
};

} // namespace velmuran::win32
