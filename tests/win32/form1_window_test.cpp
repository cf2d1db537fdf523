#include "core/ui/form1_design.hpp"
#include "tests/support/estimate_message.hpp"
#include "tests/support/tab_stops.hpp"
#include "tests/win32/window_test_support.hpp"
#include "win32/text.hpp"
#include "win32/windows/clipboard.hpp"
#include "win32/windows/form1_window.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <commctrl.h>

namespace velmuran::win32 {
namespace {

using form1::Control;
using testing::Pump;

class MainWindow : public ::testing::Test {
protected:
    MainWindow()
    {
        window.Show(SW_SHOWNORMAL);
        Pump();
    }

    HWND control(Control id) const { return window.Control(id); }
    std::u16string text(Control id) const { return WindowText(control(id)); }
    void setText(Control id, std::u16string_view text) const { SetWindowTextW(control(id), Wide(text).c_str()); }
    // The focused control's name in the description, to read in a failure.
    std::string focused() const
    {
        const auto found = window.Controls().Find(GetFocus());
        return found ? std::string(Row(form1::Window, *found).name) : "<none>";
    }
    void focus(Control id) const
    {
        SetFocus(control(id));
        Pump();
    }
    // Chooses a menu command found by its caption, as the menu would.
    void choose(std::u16string_view caption) const
    {
        const UINT id = testing::MenuCommand(GetMenu(window.Handle()), caption);
        ASSERT_NE(id, 0U) << "no menu command with that caption";
        SendMessageW(window.Handle(), WM_COMMAND, MAKEWPARAM(id, 0), 0);
        Pump();
    }
    std::u16string estimate()
    {
        recorder.messages.clear();
        choose(u"&Berechnen");
        return recorder.messages.size() == 1 ? recorder.messages.front() : u"<not one message>";
    }
    static std::u16string figure(std::u16string_view whole, std::u16string_view hundredths)
    {
        return velmuran::testing::EstimateMessage(std::u16string(whole) + testing::LocaleDecimalSeparator()
                                                  + std::u16string(hundredths));
    }

    testing::Recorder recorder;
    Form1Window window{recorder.Services()};
};

TEST_F(MainWindow, StartsWithManChosenOnTheFocusedFirstOptionAndTheStartTexts)
{
    EXPECT_EQ(focused(), "Option1(0)");
    EXPECT_EQ(SendMessageW(control(Control::Option1_0), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageW(control(Control::Option1_1), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(text(Control::Text1), u"75");
    for (const Control field : {Control::Text2_0, Control::Text2_4, Control::Text3, Control::Text4})
        EXPECT_EQ(text(field), u"0") << form1::RowOf(field).name;
    EXPECT_EQ(WindowText(window.Handle()), u"Velmuran");
    EXPECT_EQ(estimate(), figure(u"0", u"00"));
    EXPECT_EQ(recorder.messageOwners.back(), window.Handle()); // modal over the main window
}

TEST_F(MainWindow, EstimateReadsTheTickedDrinksTheirAmountsAndTheGender)
{
    SendMessageW(control(Control::Check1_0), BM_CLICK, 0, 0);
    setText(Control::Text2_0, u"500");
    EXPECT_EQ(estimate(), figure(u"0", u"38"));

    // A woman's 20 g of alcohol in 0.66 × 75 kg.
    SendMessageW(control(Control::Option1_1), BM_CLICK, 0, 0);
    EXPECT_EQ(SendMessageW(control(Control::Option1_0), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(estimate(), figure(u"0", u"40"));

    SendMessageW(control(Control::Option1_0), BM_CLICK, 0, 0);
    EXPECT_EQ(estimate(), figure(u"0", u"38"));

    // An unticked drink's amount does not count.
    SendMessageW(control(Control::Check1_0), BM_CLICK, 0, 0);
    EXPECT_EQ(estimate(), figure(u"0", u"00"));
}

TEST_F(MainWindow, EnterInAFieldInsertsNothingAndComputesNothing)
{
    focus(Control::Text4);
    SendMessageW(control(Control::Text4), EM_SETSEL, 1, 1);
    EXPECT_TRUE(testing::PressThroughDialogManager(window.Handle(), VK_RETURN));
    testing::Type(control(Control::Text4), u"\r");
    EXPECT_EQ(text(Control::Text4), u"0");
    EXPECT_TRUE(recorder.messages.empty());
    // Esc does not end or change anything either.
    testing::PressThroughDialogManager(window.Handle(), VK_ESCAPE);
    EXPECT_TRUE(IsWindow(window.Handle()));
    EXPECT_EQ(recorder.ended, 0);
}

TEST_F(MainWindow, TheKeypadsDecimalKeyTypesThePeriodWhateverTheLayoutSends)
{
    const HWND own = control(Control::Text4);
    focus(Control::Text4);
    // What a German, an Arabic and an English layout make of the key.
    for (const char16_t sent : {u',', u'\u066b', u'.'}) {
        SetWindowTextW(own, L"4");
        SendMessageW(own, EM_SETSEL, 1, 1);
        SendMessageW(own, WM_KEYDOWN, VK_DECIMAL, 1);
        testing::Type(own, std::u16string(1, sent));
        EXPECT_EQ(text(Control::Text4), u"4.") << int(sent);
    }
    // The same character from another key follows the typing rule: refused.
    SetWindowTextW(own, L"4");
    SendMessageW(own, EM_SETSEL, 1, 1);
    SendMessageW(own, WM_KEYDOWN, 'A', 1);
    testing::Type(own, u"\u066b");
    EXPECT_EQ(text(Control::Text4), u"4");
    // The key counts for the one character it makes, not for the next one.
    SendMessageW(own, WM_KEYDOWN, VK_DECIMAL, 1);
    testing::Type(own, u",\u066b");
    EXPECT_EQ(text(Control::Text4), u"4.");
}

TEST_F(MainWindow, CopyCutAndPasteKeysStillWorkInTheFields)
{
    focus(Control::Text1);
    testing::Type(control(Control::Text1), u"\x03"); // Ctrl+C with "75" selected on entry
    EXPECT_EQ(testing::ClipboardContents(), u"75");

    focus(Control::Text2_3);
    testing::Type(control(Control::Text2_3), u"\x16"); // Ctrl+V over the selected "0"
    EXPECT_EQ(text(Control::Text2_3), u"75");

    testing::SetClipboardText(u"x");
    SendMessageW(control(Control::Text2_3), EM_SETSEL, 0, -1);
    testing::Type(control(Control::Text2_3), u"\x16"); // refused: a letter
    EXPECT_EQ(text(Control::Text2_3), u"75");

    testing::Type(control(Control::Text2_3), u"\x18"); // Ctrl+X
    EXPECT_EQ(text(Control::Text2_3), u"");
    EXPECT_EQ(testing::ClipboardContents(), u"75");
}

TEST_F(MainWindow, EnteringAFieldSelectsItsTextByKeyboardAndByMouse)
{
    focus(Control::Text1);
    EXPECT_EQ(testing::Selection(control(Control::Text1)), std::make_pair(0, 2));

    // A click places the caret; the field selects everything again once the click is done.
    setText(Control::Text2_2, u"1234");
    const HWND field = control(Control::Text2_2);
    RECT box{};
    GetClientRect(field, &box);
    const LPARAM point = MAKELPARAM(box.right - 3, box.bottom / 2);
    SendMessageW(field, WM_LBUTTONDOWN, MK_LBUTTON, point);
    SendMessageW(field, WM_LBUTTONUP, 0, point);
    Pump();
    EXPECT_EQ(GetFocus(), field);
    EXPECT_EQ(testing::Selection(field), std::make_pair(0, 4));

    // Windows' own edit control takes the focus first and places the caret after: the text is
    // selected again all the same.
    setText(Control::Text2_3, u"567");
    SetFocus(control(Control::Text2_3));
    SendMessageW(control(Control::Text2_3), EM_SETSEL, 2, 2);
    Pump();
    EXPECT_EQ(testing::Selection(control(Control::Text2_3)), std::make_pair(0, 3));
}

// Leaving a field within the window is in the entry-case table; here the focus goes to another
// window, which is no move within this one: the field stays empty, as the estimate then reads it.
TEST_F(MainWindow, LeavingForAnotherWindowLeavesAnEmptiedFieldEmpty)
{
    focus(Control::Text4);
    setText(Control::Text4, u"");
    const HWND other = CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
                                       nullptr, nullptr);
    SetFocus(other);
    Pump();
    EXPECT_EQ(text(Control::Text4), u"");
    DestroyWindow(other);
}

TEST_F(MainWindow, TabWalksTheControlsInTheirOrderAndArrowsChooseTheGender)
{
    // From the start focus on, round to it again.
    const auto& stops = velmuran::testing::TabStops;
    std::vector<std::string> order(stops.size());
    std::transform(stops.begin(), stops.end(), order.begin(),
                   [](auto stop) { return std::string(form1::RowOf(stop).name); });
    std::rotate(order.begin(), order.begin() + 1, order.end());
    std::vector<std::string> walked;
    for (std::size_t i = 0; i < order.size(); ++i) {
        testing::PressThroughDialogManager(window.Handle(), VK_TAB);
        walked.push_back(focused());
    }
    EXPECT_EQ(walked, order);

    testing::PressThroughDialogManager(window.Handle(), VK_TAB, true);
    EXPECT_EQ(focused(), "Text4");
    testing::PressThroughDialogManager(window.Handle(), VK_TAB, true);
    EXPECT_EQ(focused(), "Text3");
    EXPECT_EQ(testing::Selection(control(Control::Text3)), std::make_pair(0, 1)); // entered by Tab: selected

    // The arrows' choice is the one the estimate takes: Bier's 500 ml give a woman 0,40, a man 0,38.
    SendMessageW(control(Control::Check1_0), BM_SETCHECK, BST_CHECKED, 0);
    setText(Control::Text2_0, u"500");
    focus(Control::Option1_0);
    testing::PressThroughDialogManager(window.Handle(), VK_DOWN);
    EXPECT_EQ(focused(), "Option1(1)");
    EXPECT_EQ(SendMessageW(control(Control::Option1_1), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(estimate(), figure(u"0", u"40"));
    testing::PressThroughDialogManager(window.Handle(), VK_DOWN); // the group wraps round
    EXPECT_EQ(focused(), "Option1(0)");
    EXPECT_EQ(SendMessageW(control(Control::Option1_0), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(estimate(), figure(u"0", u"38"));
}

TEST_F(MainWindow, MenuBarHoldsBerechnenAsACommandAndTheOtherEntriesDoTheirPart)
{
    const HMENU bar = GetMenu(window.Handle());
    ASSERT_EQ(GetMenuItemCount(bar), 3);
    EXPECT_EQ(GetSubMenu(bar, 1), nullptr); // "&Berechnen": no menu of its own
    wchar_t caption[64]{};
    GetMenuStringW(bar, 1, caption, 64, MF_BYPOSITION);
    EXPECT_EQ(std::wstring(caption), L"&Berechnen");

    choose(u"Hilfe zum &Programm");
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_TRUE(IsWindow(window.Handle()));

    // Menu commands do not move the focus: an emptied field is read as it is.
    focus(Control::Text1);
    setText(Control::Text1, u"");
    EXPECT_EQ(estimate(), figure(u"0", u"00"));
    EXPECT_EQ(focused(), "Text1");
    EXPECT_EQ(text(Control::Text1), u"");

    const HWND handle = window.Handle();
    choose(u"&Ende");
    EXPECT_FALSE(IsWindow(handle));
    EXPECT_EQ(window.Handle(), nullptr);
    EXPECT_EQ(recorder.ended, 1);
}

TEST_F(MainWindow, TheCloseBoxEndsTheProgram)
{
    const HWND handle = window.Handle();
    SendMessageW(handle, WM_SYSCOMMAND, SC_CLOSE, 0);
    Pump();
    EXPECT_FALSE(IsWindow(handle));
    EXPECT_EQ(recorder.ended, 1);
}

TEST_F(MainWindow, FieldsAreNamedForScreenReadersAndCarryTheirTooltips)
{
    // Screen readers name a field by the static text just before it in Z order.
    struct Case {
        Control field;
        std::u16string_view name;
    };
    const Case names[] = {
        {Control::Text1, u"Gewicht in Kg"},          {Control::Text2_0, u"Bier, Menge in ml"},
        {Control::Text2_4, u"Schnaps, Menge in ml"}, {Control::Text3, u"Volumenprozent"},
        {Control::Text4, u"Getränkemenge in ml"},
    };
    for (const Case& c : names) {
        const HWND label = GetWindow(control(c.field), GW_HWNDPREV);
        wchar_t kind[32]{};
        GetClassNameW(label, kind, 32);
        EXPECT_EQ(std::wstring(kind), L"Static") << form1::RowOf(c.field).name;
        EXPECT_EQ(WindowText(label), c.name) << form1::RowOf(c.field).name;
    }

    struct Tip {
        Control control;
        std::u16string_view text;
    };
    const Tip tips[] = {{Control::Check1_0, u"5,3 Prozent"},
                        {Control::Check1_4, u"32 Prozent"},
                        {Control::Text2_2, u"1 Liter = 1000"},
                        {Control::Text4, u"1 Liter = 1000"}};
    for (const Tip& tip : tips) {
        wchar_t shown[80]{};
        TTTOOLINFOW tool{};
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.hwnd = window.Handle();
        tool.uId = reinterpret_cast<UINT_PTR>(control(tip.control));
        tool.lpszText = shown;
        SendMessageW(window.Controls().Tooltips(), TTM_GETTEXTW, 80, reinterpret_cast<LPARAM>(&tool));
        EXPECT_EQ(FromWide(shown), tip.text) << form1::RowOf(tip.control).name;
    }
    TTTOOLINFOW none{};
    none.cbSize = TTTOOLINFOW_V2_SIZE;
    none.hwnd = window.Handle();
    none.uId = reinterpret_cast<UINT_PTR>(control(Control::Text1));
    EXPECT_FALSE(SendMessageW(window.Controls().Tooltips(), TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&none)));
}

// Windows may refuse a control when it runs out of resources. Then the window goes too, before
// its object does: no window is left whose procedure would call into an object that is gone.
TEST(MakingFails, NoWindowOutlivesAMainWindowWhoseControlCannotBeMade)
{
    int children = 0;
    {
        const testing::FailingChildCreation counting(0);
        testing::Recorder recorder;
        const Form1Window window(recorder.Services());
        children = counting.Asked();
    }
    ASSERT_GT(children, static_cast<int>(form1::Window.controls.size()));
    for (const int failing : {1, children / 2, children}) {
        testing::Recorder recorder;
        const testing::FailingChildCreation failure(failing);
        EXPECT_THROW(const Form1Window window(recorder.Services()), std::runtime_error) << "child " << failing;
        EXPECT_EQ(FindWindowW(L"Form1", nullptr), nullptr) << "child " << failing;
        for (const HWND made : failure.Made())
            EXPECT_FALSE(IsWindow(made)) << "child " << failing;
        Pump();
    }
}

// Windows' own programs end a text block with a zero character; another program's block need not
// have one, and nothing past its end may be read. Wine writes a zero into the last character of
// every text block given to its clipboard, so such a block is made here and read as the
// clipboard's block is.
TEST(Clipboard, ATextBlockWithoutAClosingZeroIsReadToItsEndAndNoFurther)
{
    for (const std::u16string_view text : {u"250", u"1", u"12345678", u"0.5 Liter"}) {
        const HGLOBAL block = testing::UnterminatedTextBlock(text);
        EXPECT_EQ(BlockText(block), text);
        GlobalFree(block);
    }
    // With its zero, the text ends there.
    const HGLOBAL block = testing::UnterminatedTextBlock(std::u16string_view(u"75\0 9", 5));
    EXPECT_EQ(BlockText(block), u"75");
    GlobalFree(block);
}

TEST(Clipboard, TextPutOnTheClipboardIsReadBack)
{
    testing::SetClipboardText(u"0.5");
    EXPECT_EQ(ClipboardText(nullptr), u"0.5");
}

} // namespace
} // namespace velmuran::win32
