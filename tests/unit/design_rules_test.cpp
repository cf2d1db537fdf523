/*
 * Checks the rules that turn a window's design table into what a front end shows and does:
 * captions, spoken names, option groups, tab stops, buttons, start focus, text size and drawing
 * resolution. Most cases run on the two real tables, form1 and frm_about, so a changed caption,
 * tab index or label there can fail here; small tables made in place cover what those two cannot
 * show. Rules that depend on the running window get its state through a callback, such as the
 * current caption, the chosen option or whether a size fits, and the tests pass lambdas for it.
 */
#include "core/ui/design_rules.hpp"
#include "core/ui/form1_design.hpp"
#include "core/ui/frm_about_design.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <vector>

namespace velmuran {
namespace {

using F = form1::Control;
using A = frm_about::Control;

TEST(Captions, AmpersandMarksTheAccessKeyAndIsNotShown)
{
    struct Case {
        std::u16string_view caption;
        std::u16string_view shown;
        std::optional<char16_t> key;
    };
    // A doubled ampersand is shown as one and gives no key, and an ampersand with nothing after it
    // is shown as it stands. "A && &B" has both kinds: the pair becomes the "&" in "A & B", and
    // only the last one marks a key, B. Every key here follows a capital letter, so these cases do
    // not pin what happens to a small one.
    for (const Case& c :
         {Case{u"&Berechnen", u"Berechnen", u'B'}, Case{u"Hilfe zum &Programm", u"Hilfe zum Programm", u'P'},
          Case{u"&System-Info...", u"System-Info...", u'S'}, Case{u"Info", u"Info", std::nullopt},
          Case{u"Salz && Pfeffer", u"Salz & Pfeffer", std::nullopt}, Case{u"A && &B", u"A & B", u'B'},
          Case{u"Ende&", u"Ende&", std::nullopt}, Case{u"", u"", std::nullopt}}) {
        // The shown text is narrowed character by character for the failure message only, which
        // works because these captions are all ASCII.
        EXPECT_EQ(ShownCaption(c.caption), c.shown) << std::string(c.shown.begin(), c.shown.end());
        EXPECT_EQ(AccessKey(c.caption), c.key) << std::string(c.shown.begin(), c.shown.end());
    }
}

TEST(AccessibleNames, FieldsAreNamedByTheirOwnNameAnotherCaptionOrTheirLabel)
{
    struct Case {
        F control;
        std::u16string_view name;
    };
    // An amount field's name joins the drink's caption to what is measured: Check1_0 is read as
    // "Bier", Text2_0 beside it as "Bier, Menge in ml". Without the drink the five amounts would
    // sound alike.
    for (const Case& c :
         {Case{F::Text1, u"Gewicht in Kg"}, Case{F::Text2_0, u"Bier, Menge in ml"},
          Case{F::Text2_3, u"Likör, Menge in ml"}, Case{F::Text2_4, u"Schnaps, Menge in ml"},
          Case{F::Text3, u"Volumenprozent"}, Case{F::Text4, u"Getränkemenge in ml"}, Case{F::Check1_0, u"Bier"},
          Case{F::Option1_1, u"weiblich"}, Case{F::Frame2, u"Getränkeauswahl und Menge in ml"}}) {
        EXPECT_EQ(AccessibleName(form1::Window, IndexOf(c.control)), c.name) << form1::RowOf(c.control).name;
    }
    EXPECT_EQ(AccessibleName(frm_about::Window, IndexOf(A::cmdOK)), u"OK");
    EXPECT_EQ(AccessibleName(frm_about::Window, IndexOf(A::cmdSysInfo)), u"System-Info...");
    // A picture without a caption has an empty name, not a made-up one; only text fields must have
    // a name, as BothWindowsAreDrawable checks.
    EXPECT_EQ(AccessibleName(frm_about::Window, IndexOf(A::picIcon)), u"");
}

// A caption replaced at run time renames only a control that is read by its own caption.
TEST(AccessibleNames, AReplacedCaptionRenamesWhatItNames)
{
    struct Case {
        const WindowDesign& window;
        ControlIndex control;
        std::u16string_view caption;
        std::u16string_view name;
    };
    // For a text field the replaced caption is its content, so "80" typed as the weight must leave
    // the name "Gewicht in Kg". A button is read by its own caption, and the new one loses its
    // ampersand too: "&Mehr..." becomes "Mehr...".
    for (const Case& c : {Case{frm_about::Window, IndexOf(A::lblVersion), u"Version 1.0.4", u"Version 1.0.4"},
                          Case{frm_about::Window, IndexOf(A::cmdSysInfo), u"&Mehr...", u"Mehr..."},
                          Case{form1::Window, IndexOf(F::Text1), u"80", u"Gewicht in Kg"},
                          Case{form1::Window, IndexOf(F::Text2_1), u"250", u"Wein, Menge in ml"},
                          Case{form1::Window, IndexOf(F::Text3), u"40", u"Volumenprozent"},
                          Case{frm_about::Window, IndexOf(A::picIcon), u"", u""}}) {
        EXPECT_EQ(AccessibleName(c.window, c.control, c.caption), c.name) << Row(c.window, c.control).name;
    }
}

// Screen readers skip a dialog's short labels when they read it through; its description holds
// them, as they stand after the logic has filled them in, and nothing of a main window.
TEST(AccessibleNames, ADialogsDescriptionHoldsItsShortLabelsAsTheyStand)
{
    // The return type is spelled out because the branches return literals and a string, from which
    // the compiler could not deduce one type.
    const auto loaded = [](ControlIndex control) -> std::u16string {
        if (control == IndexOf(A::lblTitle))
            return u"Velmuran";
        if (control == IndexOf(A::lblVersion))
            return u"Version 1.0.4";
        return std::u16string(Row(frm_about::Window, control).caption);
    };
    // Title and version are joined by ". " with no stop at the end.
    EXPECT_EQ(DialogDescription(frm_about::Window, loaded), u"Velmuran. Version 1.0.4");

    const auto asDesigned = [](ControlIndex control) {
        return std::u16string(Row(frm_about::Window, control).caption);
    };
    EXPECT_EQ(DialogDescription(frm_about::Window, asDesigned),
              ShownCaption(frm_about::RowOf(A::lblTitle).caption) + u". " + std::u16string(frm_about::VersionWord));

    // This lookup has a text for every control, so the empty description must come from the window
    // being a main window and not from empty labels.
    const auto anything = [](ControlIndex) { return std::u16string(u"Kurz"); };
    EXPECT_EQ(DialogDescription(form1::Window, anything), u"");
}

// Two frames of options and a check box between them, to tell groups apart.
constexpr std::array<ControlDesign, 7> GroupedControls{{
    {0, "FrameA", ControlKind::Frame, NoControl, u"A", {0, 0, 100, 100}, 0},
    {1, "A1", ControlKind::Option, 0, u"a1", {0, 0, 10, 10}, 1},
    {2, "A2", ControlKind::Option, 0, u"a2", {0, 0, 10, 10}, 2},
    {3, "Check", ControlKind::Check, NoControl, u"c", {0, 0, 10, 10}, 3},
    {4, "B1", ControlKind::Option, NoControl, u"b1", {0, 0, 10, 10}, 4},
    {5, "B2", ControlKind::Option, NoControl, u"b2", {0, 0, 10, 10}, 6},
    {6, "C1", ControlKind::Option, 0, u"c1", {0, 0, 10, 10}, 5},
}};
// Checked when compiled, so a failing group test points at the rule and not at a bad table. The
// last two rows carry tab indexes 6 and 5: this check accepts a tab order that differs from the
// row order, which IsSoundLayout refuses below.
static_assert(IsSoundControlTable(GroupedControls));
// A frame listed after a control it holds could not be drawn in order.
static_assert(!IsSoundControlTable(std::array<ControlDesign, 2>{{
    {0, "A1", ControlKind::Option, 1, u"a1", {0, 0, 10, 10}, 1},
    {1, "FrameA", ControlKind::Frame, NoControl, u"A", {0, 0, 100, 100}, 0},
}}));
constexpr WindowDesign Grouped{"Grouped", u"", WindowFrame::Dialog, {200, 200}, GroupedControls, {}};

// Groups are numbered from 0 along the tab order, not the table order. C1 stands between B1 and B2
// in the tab order, so it splits them into groups 1 and 3 and is group 2 itself, although it
// shares FrameA with group 0.
TEST(OptionGroups, OptionsFollowingEachOtherInOneContainerFormAGroup)
{
    // Tab order: FrameA, A1, A2, Check, B1, C1 (in FrameA again, but after B1), B2.
    EXPECT_EQ(OptionGroup(Grouped, 1), 0);
    EXPECT_EQ(OptionGroup(Grouped, 2), 0);
    // A control that is no option belongs to no group, which is answered with -1.
    EXPECT_EQ(OptionGroup(Grouped, 3), -1);
    EXPECT_EQ(OptionGroup(Grouped, 4), 1);
    EXPECT_EQ(OptionGroup(Grouped, 6), 2);
    EXPECT_EQ(OptionGroup(Grouped, 5), 3);
    // Indexed by control id. Only A2 continues a group; controls that are no options count as
    // starting one, which closes the options before them.
    const std::vector<bool> starts{true, true, false, true, true, true, true};
    for (ControlIndex i = 0; i < static_cast<ControlIndex>(GroupedControls.size()); ++i)
        EXPECT_EQ(StartsGroup(Grouped, i), starts[static_cast<std::size_t>(i)])
            << GroupedControls[static_cast<std::size_t>(i)].name;

    EXPECT_EQ(OptionGroup(form1::Window, IndexOf(F::Option1_0)), 0);
    EXPECT_EQ(OptionGroup(form1::Window, IndexOf(F::Option1_1)), 0);
    EXPECT_FALSE(StartsGroup(form1::Window, IndexOf(F::Option1_1)));
    EXPECT_TRUE(StartsGroup(form1::Window, IndexOf(F::Frame2)));
}

TEST(TabStops, TabFollowsTheFocusOrderAndEntersAGroupAtItsChosenOption)
{
    const auto I = [](auto id) { return IndexOf(id); };
    // The last argument stands for the option chosen at the moment; NoControl matches no option,
    // so it means that none is chosen.
    const auto next = [&](auto from, bool forward, ControlIndex chosen) {
        return NextTabStop(form1::Window, I(from), forward, [&](ControlIndex option) { return option == chosen; });
    };
    const ControlIndex man = I(F::Option1_0);
    const ControlIndex woman = I(F::Option1_1);
    struct Case {
        F from;
        bool forward;
        ControlIndex chosen;
        ControlIndex expected;
    };
    // Going back from Check1_0 with nothing chosen gives Option1_0, the group's first option, and
    // not the nearer Option1_1.
    for (const Case& c : {
             Case{F::Option1_0, true, man, I(F::Check1_0)},
             Case{F::Option1_1, true, woman, I(F::Check1_0)}, // the group is one stop, whichever option is in it
             Case{F::Check1_0, false, woman, woman},          // entered back at the chosen option
             Case{F::Check1_0, false, NoControl, man},        // or at its first when none is chosen
             Case{F::Check1_4, true, man, I(F::Text1)},       // the weight, in its own frame, comes between
             Case{F::Text1, true, man, I(F::Text2_0)}, Case{F::Text1, false, man, I(F::Check1_4)},
             Case{F::Text2_4, true, man, I(F::Text3)},
             Case{F::Text4, true, man, NoControl},      // past the last: out of the window
             Case{F::Option1_0, false, man, NoControl}, // before the first
             Case{F::Label1, true, man, NoControl},     // a label is no stop and has none after it
         })
        EXPECT_EQ(next(c.from, c.forward, c.chosen), c.expected)
            << form1::RowOf(c.from).name << (c.forward ? " Tab" : " Shift+Tab");

    // This dialog has no options, so the callback can answer false throughout. Tab does not wrap
    // round: after the last button comes NoControl, and the front end decides what follows.
    const auto nextInAbout = [&](A from, bool forward) {
        return NextTabStop(frm_about::Window, I(from), forward, [](ControlIndex) { return false; });
    };
    EXPECT_EQ(nextInAbout(A::cmdOK, true), I(A::cmdSysInfo));
    EXPECT_EQ(nextInAbout(A::cmdSysInfo, false), I(A::cmdOK));
    EXPECT_EQ(nextInAbout(A::cmdSysInfo, true), NoControl);
}

TEST(Buttons, EnterAndEscPressTheDesignsButtons)
{
    EXPECT_EQ(DefaultButton(frm_about::Window), IndexOf(A::cmdOK));
    // One button answers both keys here, while the main window has neither, so callers must expect
    // NoControl.
    EXPECT_EQ(CancelButton(frm_about::Window), IndexOf(A::cmdOK));
    EXPECT_EQ(DefaultButton(form1::Window), NoControl);
    EXPECT_EQ(CancelButton(form1::Window), NoControl);
}

TEST(StartFocusRule, TheFirstControlThatTakesTheFocusAndAnOptionIsChosen)
{
    const StartFocus main = FocusOnShow(form1::Window);
    EXPECT_EQ(main.control, IndexOf(F::Option1_0)) << "the frame before it cannot take the focus";
    // An option that gets the start focus is to be chosen as well; a button, as in the dialog
    // below, only gets the focus.
    EXPECT_TRUE(main.choose);
    const StartFocus about = FocusOnShow(frm_about::Window);
    EXPECT_EQ(about.control, IndexOf(A::cmdOK));
    EXPECT_FALSE(about.choose);
    const std::vector<const ControlDesign*> order = FocusOrder(form1::Window);
    EXPECT_TRUE(std::none_of(order.begin(), order.end(), [](const ControlDesign* row) {
        return row->kind == ControlKind::Frame || row->kind == ControlKind::Label;
    }));
    // Two options, five check boxes and eight text fields. Both options are listed, since the
    // focus order holds every control that can take the focus, while Tab treats them as one stop.
    EXPECT_EQ(order.size(), 2U + 5U + 8U);
}

TEST(FontFitting, TheLargestQuarterPointSizeAtWhichAllFitsDownToSix)
{
    // Records each size asked for, so the test also pins that the search starts at 8, goes down by
    // quarter points and stops at the first fit. Quarters are exact in binary, so comparing
    // doubles for equality is sound.
    std::vector<double> tried;
    EXPECT_EQ(FittingPointSize([&](double size) {
                  tried.push_back(size);
                  return true;
              }),
              8.0);
    EXPECT_EQ(tried, std::vector<double>{8.0});
    tried.clear();
    EXPECT_EQ(FittingPointSize([&](double size) {
                  tried.push_back(size);
                  return size <= 7.5;
              }),
              7.5);
    EXPECT_EQ(tried, (std::vector<double>{8.0, 7.75, 7.5}));
    // When nothing fits, the smallest size comes back all the same, so the result alone does not
    // promise a fit.
    EXPECT_EQ(FittingPointSize([](double) { return false; }), SmallestPointSize);
    EXPECT_EQ(PointSizeOf(ControlFont::Dialog, 8), 8);
    // Emphasis keeps its proportion to the dialog's size: 9.75 / 8 is 1.21875, and 6 times that is
    // 7.3125.
    EXPECT_EQ(PointSizeOf(ControlFont::Emphasis, 8), 9.75);
    EXPECT_EQ(PointSizeOf(ControlFont::Emphasis, 6), 7.3125);
}

TEST(FocusMoves, OnlyMovesWithinTheWindowCount)
{
    EXPECT_TRUE(CountsAsFocusMove(FocusPeer::ThisWindow));
    EXPECT_FALSE(CountsAsFocusMove(FocusPeer::Elsewhere));
}

// What every front end relies on when it draws a description, for both windows.
// Places, frames and tab indexes are checked when the tables are compiled (IsSoundLayout); what
// needs the rules' answers is checked here.
TEST(DesignInvariants, BothWindowsAreDrawable)
{
    for (const WindowDesign* window : {&form1::Window, &frm_about::Window}) {
        SCOPED_TRACE(std::string(window->name));
        for (const ControlDesign& row : window->controls) {
            // A text field's caption is its content, so it is checked for a name instead of for
            // fitting.
            if (row.kind == ControlKind::Text) {
                EXPECT_FALSE(AccessibleName(*window, row.id).empty()) << "every field has a name: " << row.name;
            } else if (!row.caption.empty()) {
                // A caption the fitting skipped could be cut off in a wider face.
                EXPECT_TRUE(CaptionRoomOf(row.kind).fitted) << "every caption is fitted: " << row.name;
            }
        }
        // Places are twips: a window given in pixels would come out a few dozen pixels wide.
        EXPECT_GT(TwipsToPixels(window->client.width, DesignDpi), 300);
        // A pixel is 15 twips at the design resolution, so the two bounds allow widths between
        // about 4500 and 18000 twips.
        EXPECT_LT(TwipsToPixels(window->client.width, DesignDpi), 1200);
    }
}

TEST(DesignInvariants, ALayoutWithAControlOutsideItsFrameOrAGapInTheTabOrderIsRefused)
{
    // The compile-time check itself, on tables that break it.
    constexpr TwipsSize client{1000, 1000};
    constexpr ControlDesign frame{0, "Frame1", ControlKind::Frame, NoControl, u"", {0, 0, 500, 500}, 0};
    // Only the place and the tab index vary, so each refusal below has a single cause.
    const auto inFrame = [](TwipsRect place, int tab) {
        return ControlDesign{1, "Text1", ControlKind::Text, 0, u"", place, tab};
    };
    // The sound table comes first: it shows that the refusals after it come from the one value
    // changed.
    EXPECT_TRUE(IsSoundLayout(std::array{frame, inFrame({10, 10, 100, 100}, 1)}, client));
    // The field would end at 450 + 100 = 550, past the frame's 500, though still inside the
    // window's 1000.
    EXPECT_FALSE(IsSoundLayout(std::array{frame, inFrame({450, 10, 100, 100}, 1)}, client))
        << "past the frame's right edge";
    EXPECT_FALSE(IsSoundLayout(std::array{frame, inFrame({10, -1, 100, 100}, 1)}, client)) << "above the frame";
    EXPECT_FALSE(IsSoundLayout(std::array{frame, inFrame({10, 10, 0, 100}, 1)}, client)) << "no width";
    EXPECT_FALSE(IsSoundLayout(std::array{frame, inFrame({10, 10, 100, 100}, 2)}, client)) << "tab index 1 missing";
    EXPECT_FALSE(IsSoundLayout(std::array{frame, inFrame({10, 10, 100, 100}, 1)}, TwipsSize{400, 1000}))
        << "frame past the window";
    const ControlDesign first{0, "Frame1", ControlKind::Frame, NoControl, u"", {0, 0, 500, 500}, 1};
    // Indexes 0 and 1 are both present here, so it is their order alone that is refused.
    EXPECT_FALSE(IsSoundLayout(std::array{first, inFrame({10, 10, 100, 100}, 0)}, client)) << "rows out of tab order";
}

TEST(DesignRules, LargerDesktopTextDrawsTheWindowAtAHigherResolutionNeverALowerOne)
{
    struct Case {
        double desktop;
        double standard;
        int dpi;
    };
    // The resolution grows with the text, 96 * 14 / 9 = 149.3 giving 149, and never drops below
    // the design's. A zero standard, a negative size and NaN fall back to the design's resolution;
    // NaN needs care because every ordering comparison with it is false.
    const Case cases[] = {
        {9, 9, DesignDpi},   {8, 9, DesignDpi},
        {7.5, 9, DesignDpi}, {14, 9, 149},
        {18, 9, 192},        {10, 10, DesignDpi},
        {12, 10, 115},       {14, 0, DesignDpi},
        {-1, 9, DesignDpi},  {std::numeric_limits<double>::quiet_NaN(), 9, DesignDpi},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DpiForDesktopText(c.desktop, c.standard), c.dpi) << c.desktop << " pt of " << c.standard;
}

} // namespace
} // namespace velmuran
