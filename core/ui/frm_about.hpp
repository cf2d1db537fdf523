#pragma once

#include "core/sysinfo/sys_info.hpp"
#include "core/ui/frm_about_design.hpp"

#include <string>
#include <string_view>

namespace velmuran {

// What the info dialog's logic asks of the window that shows it: besides its own texts, starting
// a program and showing a message over it (SysInfoHost).
class FrmAboutView : public SysInfoHost {
public:
    virtual void SetCaption(std::u16string_view caption) = 0;
    virtual void SetText(frm_about::Control control, std::u16string_view text) = 0;
    // Closes and discards the dialog; the modal call that showed it returns.
    virtual void Close() = 0;
};

// The info dialog's behaviour, whatever draws it. The locator says where this platform keeps its
// system information program.
class FrmAbout {
public:
    FrmAbout(FrmAboutView& view, SysInfoLocator& locator);

    // Each time the dialog is loaded, before it is shown.
    void Load();
    // A button was pressed (Enter and Esc press "OK").
    void Click(frm_about::Control control);

private:
    FrmAboutView& view_;
    SysInfoLocator& locator_;
};

// "Version 1.0.4", from the program's version.
std::u16string VersionText();

} // namespace velmuran
