#include "core/ui/frm_about.hpp"
#include "core/ui/frm_about_design.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace velmuran {
namespace {

class FakeAboutView : public FrmAboutView {
public:
    void SetCaption(std::u16string_view text) override { caption = text; }
    void SetText(std::string_view control, std::u16string_view text) override { texts[std::string(control)] = text; }
    void Close() override { ++closed; }
    void StartSystemInformation() override { ++started; }

    std::u16string caption;
    std::map<std::string, std::u16string> texts;
    int closed = 0;
    int started = 0;
};

TEST(FrmAboutLogic, LoadWritesCaptionVersionAndTitle)
{
    FakeAboutView view;
    FrmAbout dialog(view);
    dialog.Load();
    EXPECT_EQ(view.caption, u"Velmuran-Info");
    EXPECT_EQ(view.texts.at("lblVersion"), u"Version 1.0.4");
    EXPECT_EQ(view.texts.at("lblTitle"), u"Velmuran");
    // Loading again, as each showing does, gives the same texts.
    dialog.Load();
    EXPECT_EQ(view.caption, u"Velmuran-Info");
    EXPECT_EQ(view.texts.at("lblVersion"), u"Version 1.0.4");
}

TEST(FrmAboutLogic, ButtonsCloseOrStartTheSystemInformation)
{
    FakeAboutView view;
    FrmAbout dialog(view);
    dialog.Click(frm_about::cmdSysInfo);
    EXPECT_EQ(view.started, 1);
    EXPECT_EQ(view.closed, 0);
    dialog.Click("lblTitle");
    dialog.Click(frm_about::cmdOK);
    EXPECT_EQ(view.closed, 1);
    EXPECT_EQ(view.started, 1);
}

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
