/*
 * Fills in the info dialog's run-time texts and acts on its two buttons through the view, keeping
 * no state but the two references. Load must run before the dialog is shown, as the design leaves
 * the caption empty.
 */
#include "core/ui/frm_about.hpp"

#include "core/app_info.hpp"

#include <string>

namespace velmuran {
namespace {

std::u16string decimal(int number)
{
    const std::string digits = std::to_string(number);
    // Widening char by char works because to_string yields only ASCII digits and a possible minus
    // sign.
    return {digits.begin(), digits.end()};
}

} // namespace

std::u16string VersionText()
{
    return std::u16string(frm_about::VersionWord) + u' ' + decimal(AppVersion.major) + u'.' + decimal(AppVersion.minor)
           + u'.' + decimal(AppVersion.revision);
}

FrmAbout::FrmAbout(FrmAboutView& view, SysInfoLocator& locator) : view_(view), locator_(locator) {}

void FrmAbout::Load()
{
    view_.SetCaption(std::u16string(AppTitle) + std::u16string(frm_about::CaptionSuffix));
    view_.SetText(frm_about::Control::lblVersion, VersionText());
    // The fixed program name, which is also the application title.
    view_.SetText(frm_about::Control::lblTitle, AppTitle);
}

void FrmAbout::Click(frm_about::Control control)
{
    // Any other control is ignored.
    if (control == frm_about::Control::cmdOK)
        view_.Close();
    else if (control == frm_about::Control::cmdSysInfo)
        StartSysInfo(locator_, view_);
}

} // namespace velmuran
