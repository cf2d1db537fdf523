/*
 * Checks the info dialog's logic with a view that records each call and a locator whose answer the
 * test chooses. Load pushes the caption and texts into the view. A click on the system information
 * button asks the locator for a path and then either starts that program or shows a message, and
 * OK closes the dialog. The last test reads the design table alone.
 */
#include "core/ui/frm_about.hpp"
#include "core/ui/frm_about_design.hpp"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velmuran {
namespace {

using frm_about::Control;

class FakeAboutView : public FrmAboutView {
public:
    void SetCaption(std::u16string_view text) override { caption = text; }
    // Creates the entry on the first write, so at() in a test throws if Load never set that
    // control.
    void SetText(Control control, std::u16string_view text) override { texts[control] = text; }
    void Close() override { ++closed; }
    bool LaunchProgram(const std::u16string& path) override
    {
        starts.push_back(path);
        return startWorks;
    }
    void ShowMessage(const std::u16string& prompt) override { messages.push_back(prompt); }

    std::u16string caption;
    std::map<Control, std::u16string> texts;
    int closed = 0;
    bool startWorks = true;
    std::vector<std::u16string> starts;
    std::vector<std::u16string> messages;
};

class FixedLocator : public SysInfoLocator {
public:
    // Gives the same answer at each call. Left unset, it reports that there is no program.
    std::optional<std::u16string> Locate() override { return found; }
    std::optional<std::u16string> found;
};

TEST(FrmAboutLogic, LoadWritesCaptionVersionAndTitle)
{
    FakeAboutView view;
    NoSysInfoLocator locator;
    FrmAbout dialog(view, locator);
    dialog.Load();
    EXPECT_EQ(view.caption, u"Velmuran-Info");
    EXPECT_EQ(view.texts.at(Control::lblVersion), u"Version 1.0.4");
    EXPECT_EQ(view.texts.at(Control::lblTitle), u"Velmuran");
    // Loading again, as each showing does, gives the same texts.
    dialog.Load();
    EXPECT_EQ(view.caption, u"Velmuran-Info");
    EXPECT_EQ(view.texts.at(Control::lblVersion), u"Version 1.0.4");
}

// Starting the program leaves the dialog open, and a click on the title label neither closes it
// nor starts anything, so both counts end at one.
TEST(FrmAboutLogic, ButtonsCloseOrStartTheSystemInformation)
{
    FakeAboutView view;
    FixedLocator locator;
    locator.found = u"/usr/bin/info";
    FrmAbout dialog(view, locator);
    dialog.Click(Control::cmdSysInfo);
    EXPECT_EQ(view.starts, std::vector<std::u16string>{u"/usr/bin/info"});
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(view.closed, 0);
    dialog.Click(Control::lblTitle);
    dialog.Click(Control::cmdOK);
    EXPECT_EQ(view.closed, 1);
    EXPECT_EQ(view.starts.size(), 1U);
}

TEST(FrmAboutLogic, WithoutAProgramTheButtonShowsTheOneMessageOverTheDialog)
{
    FakeAboutView view;
    NoSysInfoLocator locator;
    FrmAbout dialog(view, locator);
    dialog.Click(Control::cmdSysInfo);
    EXPECT_TRUE(view.starts.empty());
    EXPECT_EQ(view.messages, std::vector<std::u16string>{std::u16string(SysInfoUnavailable)});
    EXPECT_EQ(view.closed, 0) << "the dialog stays open";
}

// One button serves both Enter and Escape, so the second must claim neither role.
TEST(FrmAboutDescription, OkIsDefaultAndCancelAndFirstInTabOrder)
{
    const auto order = TabOrder(frm_about::Window);
    ASSERT_EQ(order.size(), 2U);
    EXPECT_EQ(order[0]->name, "cmdOK");
    EXPECT_TRUE(order[0]->isDefault && order[0]->isCancel);
    EXPECT_EQ(order[1]->caption, u"&System-Info...");
    EXPECT_FALSE(order[1]->isDefault || order[1]->isCancel);
}

} // namespace
} // namespace velmuran
