/*
 * Runs the life of a top window and its controls. Create passes this object as the creation
 * parameter; Procedure stores the pointer in the window's user data and from then on hands
 * messages to the derived OnMessage, which can fall back on DefaultMessage. Create must succeed
 * before ApplyDpi or ShowCentred, which use the controls unchecked. WM_NCDESTROY clears both the
 * stored pointer and hwnd_, so the object can outlive its window.
 */
#include "win32/windows/designed_window.hpp"

#include "core/ui/design_rules.hpp"
#include "win32/text.hpp"
#include "win32/windows/window_frame.hpp"

#include <stdexcept>
#include <string>

namespace velmuran::win32 {

DesignedWindow::~DesignedWindow()
{
    // Null when Create made no window or WM_NCDESTROY has already come.
    if (!hwnd_)
        return;
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
}

void DesignedWindow::Create(const TopWindow& top, RenderedMenu* menu, int firstControlId)
{
    RegisterDialogClass(top.className, Procedure, top.classIcon);
    // The procedure keeps the handle on WM_NCCREATE and drops it if the window is destroyed again.
    const HWND made = CreateWindowExW(top.exStyle, top.className, Wide(design_.caption).c_str(), top.style, top.place.x,
                                      top.place.y, top.size.cx, top.size.cy, top.owner, menu ? menu->Bar() : nullptr,
                                      GetModuleHandleW(nullptr), this);
    if (!made || !hwnd_)
        throw std::runtime_error("cannot create window " + std::string(design_.name));
    if (menu)
        menu->AttachTo(hwnd_);
    // Until this line controls_ is null although messages already arrive, which is why
    // DefaultMessage and CommandControl test it.
    controls_ = std::make_unique<WindowControls>(hwnd_, design_, firstControlId);
}

DesignedWindow* DesignedWindow::OwnerOf(HWND top)
{
    return reinterpret_cast<DesignedWindow*>(GetWindowLongPtrW(top, GWLP_USERDATA));
}

// Keeps the object on WM_NCCREATE, hands every message to it, lets go of it on WM_NCDESTROY.
// Messages before WM_NCCREATE, and all once the object has let go, go to the dialog manager's
// default procedure.
LRESULT CALLBACK DesignedWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* self = static_cast<DesignedWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->hwnd_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    // Read after the store above, so WM_NCCREATE itself already reaches OnMessage.
    DesignedWindow* self = OwnerOf(window);
    if (!self)
        return DefDlgProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->hwnd_ = nullptr;
        return DefDlgProcW(window, message, wParam, lParam);
    }
    return self->OnMessage(message, wParam, lParam);
}

LRESULT DesignedWindow::DefaultMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CTLCOLORSTATIC:
        // lParam is the control about to be painted; one without a line brush gets the default
        // colours.
        if (const HBRUSH line = controls_ ? controls_->LineBrush(reinterpret_cast<HWND>(lParam)) : nullptr)
            return reinterpret_cast<LRESULT>(line);
        break;
    case WM_DPICHANGED:
        if (!controls_)
            break;
        // Both words of wParam carry the new dpi: 0x00900090 gives 144, one and a half times 96.
        ApplyDpi(HIWORD(wParam), reinterpret_cast<const RECT*>(lParam));
        return 0;
    default:
        break;
    }
    return DefDlgProcW(hwnd_, message, wParam, lParam);
}

void DesignedWindow::ApplyDpi(int dpi, const RECT* suggested)
{
    controls_->Layout(dpi);
    DpiApplied(dpi);
    SizeToClient(hwnd_, design_, dpi, suggested);
}

void DesignedWindow::ShowCentred(int showCommand, const RECT* over)
{
    const RECT workArea = WorkAreaOf(hwnd_);
    // Without a rectangle the work area serves as both target and limit.
    CentreOver(hwnd_, over ? *over : workArea, workArea);
    ShowWindow(hwnd_, showCommand);
    UpdateWindow(hwnd_);
    const StartFocus start = FocusOnShow(design_);
    if (start.control != NoControl) {
        const HWND control = controls_->Handle(start.control);
        // Through the dialog manager, so that it keeps the focus across activations.
        SendMessageW(hwnd_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
        // BM_CLICK acts like a mouse click, so the window receives the button's WM_COMMAND during
        // this call.
        if (start.choose)
            SendMessageW(control, BM_CLICK, 0, 0);
    }
    controls_->AttachTooltips();
}

std::optional<ControlIndex> DesignedWindow::CommandControl(int id) const
{
    if (!controls_)
        return std::nullopt;
    // Stays NoControl when Enter or Esc has no button in the design; the last line turns that into
    // nullopt, so the caller does not take it for an index.
    ControlIndex control = NoControl;
    if (id == IDOK)
        control = DefaultButton(design_);
    else if (id == IDCANCEL)
        control = CancelButton(design_);
    else
        return controls_->FindId(id);
    return control == NoControl ? std::nullopt : std::optional(control);
}

} // namespace velmuran::win32
