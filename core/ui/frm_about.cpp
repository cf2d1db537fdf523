#include "core/ui/frm_about.hpp"

#include "core/app_info.hpp"
#include "core/ui/frm_about_design.hpp"

#include <string>

namespace velmuran {
namespace {

std::u16string decimal(int number)
{
    const std::string digits = std::to_string(number);
    return {digits.begin(), digits.end()};
}

} // namespace

std::u16string VersionText()
{
    return std::u16string(frm_about::VersionWord) + u' ' + decimal(AppVersion.major) + u'.' + decimal(AppVersion.minor)
        + u'.' + decimal(AppVersion.revision);
}

FrmAbout::FrmAbout(FrmAboutView& view) : view_(view) {}

void FrmAbout::Load()
{
    view_.SetCaption(std::u16string(AppTitle) + std::u16string(frm_about::CaptionSuffix));
    view_.SetText(frm_about::lblVersion, VersionText());
    // The fixed program name, which is also the application title.
    view_.SetText(frm_about::lblTitle, AppTitle);
}

void FrmAbout::Click(std::string_view control)
{
    if (control == frm_about::cmdOK)
        view_.Close();
    else if (control == frm_about::cmdSysInfo)
        view_.StartSystemInformation();
}

} // namespace velmuran
