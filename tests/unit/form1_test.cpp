#include "core/ui/form1.hpp"
#include "core/ui/form1_design.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace velmuran {
namespace {

// A window that keeps texts and check states in maps and records what it is asked to do.
class FakeView : public Form1View {
public:
    FakeView()
    {
        for (const ControlDesign& row : form1::Window.controls) {
            if (row.kind == ControlKind::Text)
                texts[std::string(row.name)] = std::u16string(row.caption);
        }
    }

    [[nodiscard]] std::u16string Text(std::string_view field) const override { return texts.at(std::string(field)); }
    void SetText(std::string_view field, std::u16string_view text) override
    {
        texts.at(std::string(field)) = text;
        writes.emplace_back(field);
    }
    void SelectAll(std::string_view field) override { selected.emplace_back(field); }
    [[nodiscard]] int CheckState(std::string_view check) const override
    {
        const auto found = checks.find(std::string(check));
        return found == checks.end() ? 0 : found->second;
    }
    [[nodiscard]] std::u16string DecimalSeparator() const override { return separator; }
    void ShowMessage(std::u16string_view prompt) override { messages.emplace_back(prompt); }
    void ShowInfo() override { ++infoShown; }
    void EndProgram() override { ++ended; }

    std::map<std::string, std::u16string> texts;
    std::map<std::string, int> checks;
    std::u16string separator = u",";
    std::vector<std::string> writes;
    std::vector<std::string> selected;
    std::vector<std::u16string> messages;
    int infoShown = 0;
    int ended = 0;
};

std::u16string figure(std::u16string_view value)
{
    return u"Ihr Blutalkoholgehalt beträgt " + std::u16string(value) + u" Promille !";
}

class Form1Logic : public ::testing::Test {
protected:
    Form1Logic() { form.Load(); }

    std::u16string estimate()
    {
        view.messages.clear();
        form.Click(form1::mn_berechnen);
        return view.messages.size() == 1 ? view.messages.front() : u"<no single message>";
    }

    FakeView view;
    Form1 form{view};
};

TEST_F(Form1Logic, StartsMaleWithTheStartTextsAndEstimatesZero)
{
    EXPECT_EQ(form.Geschlecht(), 0.7F);
    EXPECT_EQ(view.texts.at("Text1"), u"75");
    EXPECT_EQ(view.texts.at("Text2(3)"), u"0");
    EXPECT_EQ(view.texts.at("Text4"), u"0");
    EXPECT_EQ(estimate(), figure(u"0,00"));
}

TEST_F(Form1Logic, WorkedExampleStoresTheBodyWaterAndUsesTheViewsSeparator)
{
    view.checks["Check1(0)"] = 1;
    view.texts["Text2(0)"] = u"500";
    EXPECT_EQ(estimate(), figure(u"0,38"));
    EXPECT_EQ(form.BodyWater(), 52.5F);
    view.separator = u".";
    EXPECT_EQ(estimate(), figure(u"0.38"));
}

TEST_F(Form1Logic, EachDrinkRowReadsItsOwnCheckAndVolume)
{
    // Rows with strengths 5, 12, 11, 25, 32 at 100 ml and 70 kg body water: 0.8 × 100 × s ÷ 100 ÷ 52.5.
    const std::u16string expected[] = {u"0,08", u"0,18", u"0,17", u"0,38", u"0,49"};
    for (std::size_t row = 0; row < DrinkCount; ++row) {
        view.checks.clear();
        for (const auto name : form1::Text2)
            view.texts[std::string(name)] = u"0";
        view.checks[std::string(form1::Check1[row])] = 1;
        view.texts[std::string(form1::Text2[row])] = u"100";
        EXPECT_EQ(estimate(), figure(expected[row])) << "row " << row;
    }
}

TEST_F(Form1Logic, OwnDrinkAndGreyedCheckBoxes)
{
    view.texts["Text3"] = u"40";
    view.texts["Text4"] = u"50";
    view.texts["Text1"] = u"60";
    // 0.8 × 50 × 40 ÷ 100 ÷ 42 = 0.38
    EXPECT_EQ(estimate(), figure(u"0,38"));
    view.checks["Check1(4)"] = 2;
    view.texts["Text2(4)"] = u"500";
    EXPECT_EQ(estimate(), figure(u"0,38"));
}

TEST_F(Form1Logic, GenderOptionsSetTheFactorAndOtherClicksLeaveIt)
{
    view.checks["Check1(1)"] = 1;
    view.texts["Text2(1)"] = u"200";
    view.texts["Text1"] = u"60";
    const std::u16string male = estimate();

    form.Click(form1::Option1[1]);
    EXPECT_EQ(form.Geschlecht(), 0.66F);
    EXPECT_EQ(estimate(), figure(u"0,48"));
    EXPECT_EQ(form.BodyWater(), 0.66F * 60.0F);

    for (const auto other : {"Frame1", "Check1(0)", "Option1(2)", "mn_hilfe_prog", "mn_datei", "nothing"})
        form.Click(other);
    EXPECT_EQ(form.Geschlecht(), 0.66F);
    EXPECT_EQ(view.infoShown + view.ended, 0);

    form.Click(form1::Option1[0]);
    EXPECT_EQ(estimate(), male);
}

TEST_F(Form1Logic, MenuCommandsEndAndShowInfo)
{
    form.Click(form1::mn_info);
    EXPECT_EQ(view.infoShown, 1);
    EXPECT_EQ(view.ended, 0);
    form.Click(form1::mn_ende);
    EXPECT_EQ(view.ended, 1);
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(Form1Logic, EnteringAFieldSelectsItOtherControlsAreLeftAlone)
{
    form.GotFocus(form1::Text1);
    form.GotFocus("Check1(0)");
    form.GotFocus(form1::Text2[4]);
    form.GotFocus("Option1(0)");
    EXPECT_EQ(view.selected, (std::vector<std::string>{"Text1", "Text2(4)"}));
}

TEST_F(Form1Logic, LeavingAnEmptiedFieldRefillsItByKind)
{
    struct Case {
        std::string_view field;
        std::u16string left;
        std::u16string after;
    };
    const Case cases[] = {
        {form1::Text1, u"", u"1"},   {form1::Text2[2], u"", u"0"}, {form1::Text3, u"", u"0"},
        {form1::Text4, u"", u"0"},   {form1::Text1, u" ", u" "},  {form1::Text4, u".", u"."},
        {form1::Text1, u"80", u"80"},
    };
    for (const Case& c : cases) {
        view.texts[std::string(c.field)] = c.left;
        view.writes.clear();
        form.LostFocus(c.field);
        EXPECT_EQ(view.texts.at(std::string(c.field)), c.after) << c.field;
        // A field that keeps its text is not written to, so its cursor and undo stay.
        EXPECT_EQ(view.writes.size(), c.left == c.after ? 0U : 1U) << c.field;
    }
    form.LostFocus("Check1(0)");
    EXPECT_TRUE(view.writes.size() <= 1);
}

TEST_F(Form1Logic, EmptyWeightLeftUnrefilledWhileTheMenuIsUsed)
{
    view.texts["Text1"] = u"";
    EXPECT_EQ(estimate(), figure(u"0,00"));
    view.checks["Check1(0)"] = 1;
    view.texts["Text2(0)"] = u"500";
    EXPECT_EQ(estimate(), u"Bitte geben Sie Ihr Gewicht in Kg ein.");
    EXPECT_EQ(form.BodyWater(), 0.0F);
}

TEST_F(Form1Logic, KeyAndPasteRulesHoldInTheNumericFieldsOnly)
{
    for (const auto field : {form1::Text1, form1::Text2[0], form1::Text3, form1::Text4}) {
        EXPECT_EQ(form.KeyPress(field, u'7'), u'7');
        EXPECT_EQ(form.KeyPress(field, u'.'), u'.');
        EXPECT_EQ(form.KeyPress(field, 8), 8);
        EXPECT_EQ(form.KeyPress(field, u','), 0);
        EXPECT_EQ(form.KeyPress(field, 13), 0);
        EXPECT_EQ(form.KeyPress(field, 22), 0);
        EXPECT_TRUE(form.AcceptsText(field, u"12.5"));
        EXPECT_FALSE(form.AcceptsText(field, u"-3"));
        EXPECT_FALSE(form.AcceptsText(field, u"1,5"));
    }
    EXPECT_EQ(form.KeyPress("Check1(0)", u' '), u' ');
    EXPECT_TRUE(form.AcceptsText("Label1", u"anything"));
}

TEST(Form1Description, DrinkCheckBoxesShowTheEstimatesDrinkTable)
{
    for (std::size_t row = 0; row < DrinkCount; ++row) {
        const ControlDesign& check = ControlNamed(form1::Window, form1::Check1[row]);
        EXPECT_EQ(check.caption, DrinkRows[row].caption);
        EXPECT_EQ(check.tooltip, DrinkRows[row].tooltip);
    }
    EXPECT_EQ(ControlNamed(form1::Window, "Check1(0)").tooltip, u"5,3 Prozent");
    EXPECT_EQ(DrinkRows[0].strength, 5);
}

TEST(Form1Description, TabOrderRunsGenderDrinksWeightVolumesOwnDrink)
{
    const auto order = TabOrder(form1::Window);
    std::vector<std::string_view> names(order.size());
    std::transform(order.begin(), order.end(), names.begin(), [](const ControlDesign* row) { return row->name; });
    const std::vector<std::string_view> expected{
        "Frame1", "Option1(0)", "Option1(1)", "Frame2", "Check1(0)", "Check1(1)", "Check1(2)", "Check1(3)",
        "Check1(4)", "Frame3", "Text1", "Text2(0)", "Text2(1)", "Text2(2)", "Text2(3)", "Text2(4)",
        "Frame4", "Label1", "Label2", "Text3", "Text4"};
    EXPECT_EQ(names, expected);
}

TEST(Form1Description, EveryContainerAndBuddyNamesAControlOfTheWindow)
{
    for (const WindowDesign* window : {&form1::Window}) {
        for (const ControlDesign& row : window->controls) {
            if (!row.container.empty()) {
                EXPECT_EQ(ControlNamed(*window, row.container).kind, ControlKind::Frame) << row.name;
            }
            if (!row.buddy.empty()) {
                EXPECT_EQ(ControlNamed(*window, row.buddy).kind, ControlKind::Text) << row.name;
            }
        }
    }
    EXPECT_THROW(ControlNamed(form1::Window, "Text5"), std::logic_error);
}

TEST(Twips, ConvertAtTheWindowsResolution)
{
    EXPECT_EQ(TwipsToPixels(8205, 96), 547);
    EXPECT_EQ(TwipsToPixels(3090, 96), 206);
    EXPECT_EQ(TwipsToPixels(8205, 144), 821);
    EXPECT_EQ(TwipsToPixels(255, 192), 34);
    EXPECT_EQ(TwipsToPixels(7, 96), 0);
    EXPECT_EQ(TwipsToPixels(8, 96), 1);
}

} // namespace
} // namespace velmuran
