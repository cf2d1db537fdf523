/*
 * Runs the form logic against a fake window and checks what it asks of that window: texts written,
 * fields selected, messages shown, the program ended. Tests put texts and check states straight
 * into the fake's maps, call the form as a window would with clicks, focus changes and keys, and
 * read the recordings. The logic fixture calls Load before a test body starts. Further tests need
 * no form and check the control table against the drink table, the tab order, and the conversion
 * of twips to pixels.
 */
#include "core/ui/form1.hpp"
#include "core/ui/form1_design.hpp"
#include "tests/support/estimate_message.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace velmuran {
namespace {

using form1::Control;
using form1::Menu;
using testing::EstimateMessage;

// A window that keeps texts and check states in maps and records what it is asked to do.
class FakeView : public Form1View {
public:
    // Gives the text controls their designed captions as start texts. Text and SetText use
    // map::at, which throws for a missing key, so access to a control without a text fails the
    // test instead of adding an entry.
    FakeView()
    {
        for (const ControlDesign& row : form1::Window.controls) {
            if (row.kind == ControlKind::Text)
                texts[IdAt<Control>(row.id)] = std::u16string(row.caption);
        }
    }

    [[nodiscard]] std::u16string Text(Control field) const override { return texts.at(field); }
    void SetText(Control field, std::u16string_view text) override
    {
        texts.at(field) = text;
        // Recorded even if the text is the same as before, so a needless rewrite shows up. Tests
        // that assign to texts directly leave no trace here.
        writes.push_back(field);
    }
    void SelectAll(Control field) override { selected.push_back(field); }
    // A box without an entry is unchecked, so clearing the map unticks the whole window.
    [[nodiscard]] CheckState CheckStateOf(Control check) const override
    {
        const auto found = checks.find(check);
        return found == checks.end() ? CheckState::Unchecked : found->second;
    }
    [[nodiscard]] std::u16string DecimalSeparator() const override { return separator; }
    void ShowMessage(std::u16string_view prompt) override { messages.emplace_back(prompt); }
    void ShowInfo() override { ++infoShown; }
    void EndProgram() override { ++ended; }

    std::map<Control, std::u16string> texts;
    std::map<Control, CheckState> checks;
    std::u16string separator = u",";
    std::vector<Control> writes;
    std::vector<Control> selected;
    std::vector<std::u16string> messages;
    int infoShown = 0;
    int ended = 0;
};

class Form1Logic : public ::testing::Test {
protected:
    Form1Logic() { form.Load(); }

    // Triggers the estimate through the menu and returns its message. Earlier messages are dropped
    // first; if none or several arrive, the returned marker matches no expected message and the
    // comparison fails.
    std::u16string estimate()
    {
        view.messages.clear();
        form.Click(Menu::mn_berechnen);
        return view.messages.size() == 1 ? view.messages.front() : u"<no single message>";
    }

    // Declared before form, which is built with a reference to it and calls it later: members are
    // constructed in this order and destroyed in reverse.
    FakeView view;
    Form1 form{view};
};

TEST_F(Form1Logic, StartsMaleWithTheStartTextsAndEstimatesZero)
{
    EXPECT_EQ(form.Geschlecht(), 0.7F);
    EXPECT_EQ(view.texts.at(Control::Text1), u"75");
    EXPECT_EQ(view.texts.at(Control::Text2_3), u"0");
    EXPECT_EQ(view.texts.at(Control::Text4), u"0");
    EXPECT_EQ(estimate(), EstimateMessage(u"0,00"));
}

TEST_F(Form1Logic, WorkedExampleStoresTheBodyWaterAndUsesTheViewsSeparator)
{
    view.checks[Control::Check1_0] = CheckState::Checked;
    view.texts[Control::Text2_0] = u"500";
    EXPECT_EQ(estimate(), EstimateMessage(u"0,38"));
    // 0.7F × 75 rounds to exactly 52.5 in single precision, so the comparison can be exact.
    EXPECT_EQ(form.BodyWater(), 52.5F);
    // Changed after Load and after a first estimate: the separator has to be asked for again, not
    // remembered.
    view.separator = u".";
    EXPECT_EQ(estimate(), EstimateMessage(u"0.38"));
}

TEST_F(Form1Logic, EachDrinkRowReadsItsOwnCheckAndVolume)
{
    // Rows with strengths 5, 12, 11, 25, 32 at 100 ml and 70 kg body water: 0.8 × 100 × s ÷ 100 ÷ 52.5.
    const std::u16string expected[] = {u"0,08", u"0,18", u"0,17", u"0,38", u"0,49"};
    for (std::size_t row = 0; row < DrinkCount; ++row) {
        // A tick left from the row before would add its share: row 1 would show 0.076 + 0.183 =
        // 0,26 instead of 0,18.
        view.checks.clear();
        // A string, not a pointer, assigned: MinGW's GCC 12 at -O3 (the Windows release build)
        // takes the pointer's copy for an overlapping one (-Wrestrict).
        for (const Control volume : form1::Text2)
            view.texts[volume] = std::u16string(u"0");
        view.checks[form1::Check1[row]] = CheckState::Checked;
        view.texts[form1::Text2[row]] = u"100";
        EXPECT_EQ(estimate(), EstimateMessage(expected[row])) << "row " << row;
    }
}

TEST_F(Form1Logic, OwnDrinkAndGreyedCheckBoxes)
{
    view.texts[Control::Text3] = u"40";
    view.texts[Control::Text4] = u"50";
    view.texts[Control::Text1] = u"60";
    // 0.8 × 50 × 40 ÷ 100 ÷ 42 = 0.38
    EXPECT_EQ(estimate(), EstimateMessage(u"0,38"));
    view.checks[Control::Check1_4] = CheckState::Greyed;
    // If the greyed box counted, this drink would add 0.8 × 500 × 32 ÷ 100 ÷ 42 = 3.05 and the
    // message would show 3,43.
    view.texts[Control::Text2_4] = u"500";
    EXPECT_EQ(estimate(), EstimateMessage(u"0,38"));
}

TEST_F(Form1Logic, GenderOptionsSetTheFactorAndOtherClicksLeaveIt)
{
    view.checks[Control::Check1_1] = CheckState::Checked;
    view.texts[Control::Text2_1] = u"200";
    view.texts[Control::Text1] = u"60";
    const std::u16string male = estimate();

    form.Click(Control::Option1_1);
    EXPECT_EQ(form.Geschlecht(), 0.66F);
    EXPECT_EQ(estimate(), EstimateMessage(u"0,48"));
    EXPECT_EQ(form.BodyWater(), 0.66F * 60.0F);

    for (const Control other : {Control::Frame1, Control::Check1_0, Control::Text1, Control::Label2})
        form.Click(other);
    for (const Menu other : {Menu::mn_hilfe_prog, Menu::mn_datei, Menu::mn_hilfe, Menu::mn_leer})
        form.Click(other);
    EXPECT_EQ(form.Geschlecht(), 0.66F);
    EXPECT_EQ(view.infoShown + view.ended, 0);
    EXPECT_EQ(view.messages.size(), 1U) << "only the estimate above showed a message";

    form.Click(Control::Option1_0);
    EXPECT_EQ(estimate(), male);
}

TEST_F(Form1Logic, MenuCommandsEndAndShowInfo)
{
    form.Click(Menu::mn_info);
    EXPECT_EQ(view.infoShown, 1);
    EXPECT_EQ(view.ended, 0);
    form.Click(Menu::mn_ende);
    EXPECT_EQ(view.ended, 1);
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(Form1Logic, EnteringAFieldSelectsItOtherControlsAreLeftAlone)
{
    form.GotFocus(Control::Text1, FocusPeer::ThisWindow);
    form.GotFocus(Control::Check1_0, FocusPeer::ThisWindow);
    form.GotFocus(Control::Text2_4, FocusPeer::ThisWindow);
    form.GotFocus(Control::Option1_0, FocusPeer::ThisWindow);
    EXPECT_EQ(view.selected, (std::vector<Control>{Control::Text1, Control::Text2_4}));
}

TEST_F(Form1Logic, FocusComingBackFromElsewhereIsNoEntryOrLeaving)
{
    // The message box, a menu or another program took the focus and gives it back.
    view.texts[Control::Text1] = u"";
    // Leaving for elsewhere must not refill the empty weight; the same call with ThisWindow
    // further down does, writing 1.
    form.LostFocus(Control::Text1, FocusPeer::Elsewhere);
    form.GotFocus(Control::Text1, FocusPeer::Elsewhere);
    EXPECT_TRUE(view.writes.empty());
    EXPECT_TRUE(view.selected.empty());
    EXPECT_EQ(view.texts.at(Control::Text1), u"");

    form.LostFocus(Control::Text1, FocusPeer::ThisWindow);
    EXPECT_EQ(view.texts.at(Control::Text1), u"1");
}

TEST_F(Form1Logic, LeavingAnEmptiedFieldRefillsItByKind)
{
    struct Case {
        Control field;
        std::u16string left;
        std::u16string after;
    };
    const Case cases[] = {
        {Control::Text1, u"", u"1"},    {Control::Text2_2, u"", u"0"}, {Control::Text3, u"", u"0"},
        {Control::Text4, u"", u"0"},    {Control::Text1, u" ", u" "},  {Control::Text4, u".", u"."},
        {Control::Text1, u"80", u"80"},
    };
    for (const Case& c : cases) {
        view.texts[c.field] = c.left;
        view.writes.clear();
        form.LostFocus(c.field, FocusPeer::ThisWindow);
        EXPECT_EQ(view.texts.at(c.field), c.after) << form1::RowOf(c.field).name;
        // A field that keeps its text is not written to, so its cursor and undo stay.
        EXPECT_EQ(view.writes.size(), c.left == c.after ? 0U : 1U) << form1::RowOf(c.field).name;
    }
    view.writes.clear();
    form.LostFocus(Control::Check1_0, FocusPeer::ThisWindow);
    EXPECT_TRUE(view.writes.empty());
}

TEST_F(Form1Logic, EmptyWeightLeftUnrefilledWhileTheMenuIsUsed)
{
    view.texts[Control::Text1] = u"";
    // No LostFocus is sent, so the weight stays empty and reads as zero. Without a drink that
    // still gives a figure; with one it gives the request, and the body water of zero is stored
    // all the same.
    EXPECT_EQ(estimate(), EstimateMessage(u"0,00"));
    view.checks[Control::Check1_0] = CheckState::Checked;
    view.texts[Control::Text2_0] = u"500";
    EXPECT_EQ(estimate(), WeightPrompt);
    EXPECT_EQ(form.BodyWater(), 0.0F);
}

TEST_F(Form1Logic, KeyAndPasteRulesHoldInTheNumericFieldsOnly)
{
    for (const Control field : form1::Fields) {
        EXPECT_EQ(form.KeyPress(field, u'7'), u'7');
        EXPECT_EQ(form.KeyPress(field, u'.'), u'.');
        EXPECT_EQ(form.KeyPress(field, 8), char16_t{8});
        EXPECT_EQ(form.KeyPress(field, u','), u'.');
        EXPECT_EQ(form.KeyPress(field, 13), std::nullopt);
        EXPECT_EQ(form.KeyPress(field, 22), std::nullopt);
        // The limit differs by field, so the expected cut does too: "12." for the weight, "12" for
        // the strength, "12.5" for the volumes.
        const std::u16string cut =
            std::u16string(u"12.5").substr(0, static_cast<std::size_t>(form1::RowOf(field).maxLength));
        EXPECT_EQ(form.Edit(field, u"0", {0, 1}, InsertedText{u"12.5"}), (FieldEdit{0, 1, cut, cut.size()}));
        EXPECT_EQ(form.Edit(field, u"0", {0, 1}, InsertedText{u"-3"}), std::nullopt);
        EXPECT_EQ(form.Edit(field, u"0", {0, 1}, InsertedText{u"1,5a"}), std::nullopt);
    }
    // Outside the numeric fields a key passes unchanged, even a space, which a numeric field would
    // refuse. An edit there is refused.
    EXPECT_EQ(form.KeyPress(Control::Check1_0, u' '), u' ');
    EXPECT_EQ(form.Edit(Control::Label1, u"", {0, 0}, InsertedText{u"5"}), std::nullopt);
}

TEST(Form1Description, DrinkCheckBoxesShowTheEstimatesDrinkTable)
{
    for (std::size_t row = 0; row < DrinkCount; ++row) {
        const ControlDesign& check = form1::RowOf(form1::Check1[row]);
        EXPECT_EQ(check.caption, DrinkRows[row].caption);
        EXPECT_EQ(check.tooltip, DrinkRows[row].tooltip);
    }
    // The tooltip says 5,3 while the calculation uses 5. Both values are pinned, so aligning one
    // with the other breaks this test.
    EXPECT_EQ(form1::RowOf(Control::Check1_0).tooltip, u"5,3 Prozent");
    EXPECT_EQ(DrinkRows[0].strength, 5);
}

TEST(Form1Description, TabOrderRunsGenderDrinksWeightVolumesOwnDrink)
{
    const auto order = TabOrder(form1::Window);
    // Sized first because transform writes through begin and does not grow the vector.
    std::vector<std::string_view> names(order.size());
    std::transform(order.begin(), order.end(), names.begin(), [](const ControlDesign* row) { return row->name; });
    const std::vector<std::string_view> expected{
        "Frame1",    "Option1(0)", "Option1(1)", "Frame2", "Check1(0)", "Check1(1)", "Check1(2)",
        "Check1(3)", "Check1(4)",  "Frame3",     "Text1",  "Text2(0)",  "Text2(1)",  "Text2(2)",
        "Text2(3)",  "Text2(4)",   "Frame4",     "Label1", "Label2",    "Text3",     "Text4"};
    EXPECT_EQ(names, expected);
}

TEST(Form1Description, EveryContainerAndBuddyNamesAControlOfTheWindow)
{
    for (const WindowDesign* window : {&form1::Window}) {
        for (const ControlDesign& row : window->controls) {
            // A container must be a frame and a buddy a text field, so an index that has slipped
            // to another kind of control is noticed.
            if (row.container != NoControl) {
                EXPECT_EQ(Row(*window, row.container).kind, ControlKind::Frame) << row.name;
            }
            if (row.buddy != NoControl) {
                EXPECT_EQ(Row(*window, row.buddy).kind, ControlKind::Text) << row.name;
            }
        }
    }
}

TEST(Twips, ConvertAtTheWindowsResolution)
{
    // 1440 twips make an inch, so pixels are twips × dpi ÷ 1440. At 144 dpi 8205 twips are 820.5,
    // which rounds up; 7 and 8 twips at 96 dpi are 0.47 and 0.53, on either side of a half.
    EXPECT_EQ(TwipsToPixels(8205, 96), 547);
    EXPECT_EQ(TwipsToPixels(3090, 96), 206);
    EXPECT_EQ(TwipsToPixels(8205, 144), 821);
    EXPECT_EQ(TwipsToPixels(255, 192), 34);
    EXPECT_EQ(TwipsToPixels(7, 96), 0);
    EXPECT_EQ(TwipsToPixels(8, 96), 1);
}

TEST(Twips, TheIconKeepsItsOwnSizeNotItsPlaces)
{
    // The info dialog's picture box is 540 twips, 36 px; the icon in it is drawn at 32.
    EXPECT_EQ(TwipsToPixels(540, 96), 36);
    // The icon size follows the resolution alone, 32 × dpi ÷ 96, so 120 dpi gives 40.
    EXPECT_EQ(IconPixels(96), 32);
    EXPECT_EQ(IconPixels(144), 48);
    EXPECT_EQ(IconPixels(120), 40);
    EXPECT_EQ(IconPixels(192), 64);
}

} // namespace
} // namespace velmuran
