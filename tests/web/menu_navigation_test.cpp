// The page's menu bar without a page: its state after each key, letter and click, on the main
// window's bar ("&Datei" with "&Ende", "&Berechnen", "&Hilfe" with "Hilfe zum &Programm", a
// separator and "Info").
#include "web/widgets/menu_navigation.hpp"

#include "core/ui/form1_design.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace velmuran::web {
namespace {

using M = form1::Menu;
// Entries of the bar and entries of its menus share one index type, so the focus, the open menu
// and the command to run are all compared against the same constants.
constexpr MenuIndex Datei = IndexOf(M::mn_datei);
constexpr MenuIndex Ende = IndexOf(M::mn_ende);
constexpr MenuIndex Berechnen = IndexOf(M::mn_berechnen);
constexpr MenuIndex Hilfe = IndexOf(M::mn_hilfe);
constexpr MenuIndex HilfeProg = IndexOf(M::mn_hilfe_prog);
constexpr MenuIndex Info = IndexOf(M::mn_info);

// The steps of a walk build on each other: each one starts from the state the step before it left.
struct Step {
    MenuKey key;
    MenuIndex current; // the entry with the focus after the key
    MenuIndex open;    // the open menu after it
};

// The name is shown with a failure, so it states the rule that the steps follow.
struct Walk {
    const char* name;
    std::vector<Step> steps;
};

// The tab stop is Datei even while no entry has the focus, so the bar can be reached by Tab before
// any key or click has touched it.
TEST(MenuNavigation, StartsWithNothingOpenAndTheFirstEntryAsTheTabStop)
{
    MenuNavigation menus(form1::Window);
    EXPECT_EQ(menus.Open(), NoMenu);
    EXPECT_EQ(menus.Current(), NoMenu);
    EXPECT_EQ(menus.TabStop(), Datei);
    // Keys reach the bar only through an entry with the focus.
    EXPECT_FALSE(menus.Key(MenuKey::Down).handled);
    EXPECT_EQ(menus.Open(), NoMenu);
}

TEST(MenuNavigation, KeysFromTheFirstEntryOfTheBar)
{
    using K = MenuKey;
    // The last value of a step tells moving along the bar from moving with a menu open. From
    // Datei, Down gives Ende in the open Datei; Right then lands on Berechnen, which has no menu,
    // so nothing is open; the next Right reaches Hilfe and leaves it shut.
    const Walk walks[] = {
        {"Right and Left along the bar, round at both ends, opening nothing",
         {{K::Right, Berechnen, NoMenu},
          {K::Right, Hilfe, NoMenu},
          {K::Right, Datei, NoMenu},
          {K::Left, Hilfe, NoMenu}}},
        {"Home and End on the bar", {{K::End, Hilfe, NoMenu}, {K::Home, Datei, NoMenu}}},
        {"Down opens a menu at its first entry, Up at its last, past the separator",
         {{K::Left, Hilfe, NoMenu}, {K::Down, HilfeProg, Hilfe}, {K::Escape, Hilfe, NoMenu}, {K::Up, Info, Hilfe}}},
        {"Down and Up in a menu go round and skip the separator",
         {{K::End, Hilfe, NoMenu},
          {K::Down, HilfeProg, Hilfe},
          {K::Down, Info, Hilfe},
          {K::Down, HilfeProg, Hilfe},
          {K::Up, Info, Hilfe},
          {K::Home, HilfeProg, Hilfe},
          {K::End, Info, Hilfe}}},
        {"Right from an open menu opens the next; a command on the bar shuts it, and what follows stays shut",
         {{K::Down, Ende, Datei}, {K::Right, Berechnen, NoMenu}, {K::Right, Hilfe, NoMenu}}},
        {"Left from an open menu opens the one before, round at the end",
         {{K::Down, Ende, Datei}, {K::Left, HilfeProg, Hilfe}, {K::Left, Berechnen, NoMenu}}},
        {"Enter on a menu opens it at its first entry", {{K::Choose, Ende, Datei}}},
        {"Esc in a menu shuts it and goes to its entry on the bar",
         {{K::End, Hilfe, NoMenu}, {K::Down, HilfeProg, Hilfe}, {K::Escape, Hilfe, NoMenu}}},
        {"Tab shuts the menu, and the focus goes on as the page has it",
         {{K::Down, Ende, Datei}, {K::Tab, Ende, NoMenu}}},
    };
    for (const Walk& walk : walks) {
        SCOPED_TRACE(walk.name);
        // A new object for each walk, so no open menu or focus carries over from the one before.
        MenuNavigation menus(form1::Window);
        menus.EnterBar();
        // The steps are counted from Datei; with another start their expected entries would mean
        // nothing, so the test stops here.
        ASSERT_EQ(menus.Current(), Datei);
        for (const Step& step : walk.steps) {
            SCOPED_TRACE(static_cast<int>(step.key));
            const MenuOutcome outcome = menus.Key(step.key);
            // Tab shuts the menu but is reported as not handled, which leaves moving the focus to
            // the page. That is why the entry stays at Ende in the Tab step.
            EXPECT_EQ(outcome.handled, step.key != K::Tab);
            // Choose occurs in the walks only on Datei, which opens a menu, so no step may run a
            // command.
            EXPECT_EQ(outcome.run, NoMenu);
            EXPECT_EQ(menus.Current(), step.current);
            EXPECT_EQ(menus.Open(), step.open);
        }
    }
}

// Once the focus goes down into a menu, the tab stop stays on the bar entry that owns it: Hilfe,
// not HilfeProg.
TEST(MenuNavigation, TheTabStopFollowsTheBarEntryLastFocusedByKeys)
{
    MenuNavigation menus(form1::Window);
    menus.EnterBar();
    menus.Key(MenuKey::Right);
    EXPECT_EQ(menus.TabStop(), Berechnen);
    menus.Key(MenuKey::Right);
    menus.Key(MenuKey::Down);
    EXPECT_EQ(menus.Current(), HilfeProg);
    EXPECT_EQ(menus.TabStop(), Hilfe);
}

// Outcomes are compared whole, so a field left out of the expected value must have its default; an
// unexpected run or back fails too.
TEST(MenuNavigation, EnterOnACommandRunsItShutsTheMenuAndGivesTheFocusBack)
{
    MenuNavigation menus(form1::Window);
    menus.EnterBar();
    menus.Key(MenuKey::Down);
    EXPECT_EQ(menus.Key(MenuKey::Choose), (MenuOutcome{.handled = true, .run = Ende, .back = true}));
    EXPECT_EQ(menus.Open(), NoMenu);

    // Berechnen sits on the bar itself, so Choose runs it at once where it would open a menu on
    // Datei.
    menus.Focused(Berechnen);
    EXPECT_EQ(menus.Key(MenuKey::Choose), (MenuOutcome{.handled = true, .run = Berechnen, .back = true}));
}

TEST(MenuNavigation, EscOnTheBarShutsAnOpenMenuFirstAndThenGivesTheFocusBack)
{
    MenuNavigation menus(form1::Window);
    menus.Click(Hilfe);
    // A click opens the menu without moving the focus, and keys are not handled until an entry has
    // it.
    menus.Focused(Hilfe);
    EXPECT_EQ(menus.Key(MenuKey::Escape), (MenuOutcome{.handled = true}));
    EXPECT_EQ(menus.Open(), NoMenu);
    EXPECT_EQ(menus.Key(MenuKey::Escape), (MenuOutcome{.handled = true, .back = true}));
}

// BarKey works as a toggle: it enters at Datei without opening a menu, and pressed again it asks
// for the focus to go back, shutting a menu that is open.
TEST(MenuNavigation, F10EntersTheBarAndLeavesItFromTheBarOrAMenu)
{
    MenuNavigation menus(form1::Window);
    EXPECT_EQ(menus.BarKey(), (MenuOutcome{.handled = true}));
    EXPECT_EQ(menus.Current(), Datei);
    EXPECT_EQ(menus.Open(), NoMenu);
    EXPECT_EQ(menus.BarKey(), (MenuOutcome{.handled = true, .back = true}));
    // Left is the notice that the focus has gone from the bar, not the arrow key; after it BarKey
    // enters again instead of leaving.
    menus.Left();

    EXPECT_EQ(menus.BarKey(), (MenuOutcome{.handled = true}));
    menus.Key(MenuKey::End);
    menus.Key(MenuKey::Down);
    // Without an open menu the next press would only repeat the case of leaving from the bar.
    ASSERT_EQ(menus.Open(), Hilfe);
    EXPECT_EQ(menus.BarKey(), (MenuOutcome{.handled = true, .back = true}));
    EXPECT_EQ(menus.Open(), NoMenu);
}

TEST(MenuNavigation, LettersAloneChooseInAnOpenMenuOnly)
{
    MenuNavigation menus(form1::Window);
    menus.EnterBar();
    // On the bar a letter is no command: the bar's access keys need Alt.
    EXPECT_FALSE(menus.Letter(u'b').handled);
    menus.Key(MenuKey::End);
    menus.Key(MenuKey::Down);
    EXPECT_FALSE(menus.Letter(u'x').handled);
    EXPECT_FALSE(menus.Letter(u'b').handled); // Berechnen is not in this menu
    // A letter that matches nothing in the menu leaves it open.
    EXPECT_EQ(menus.Open(), Hilfe);
    EXPECT_EQ(menus.Letter(u'p'), (MenuOutcome{.handled = true, .run = HilfeProg, .back = true}));
    EXPECT_EQ(menus.Open(), NoMenu);
}

// Unlike Letter, AccessKey works with no entry focused. It looks at the bar's entries and ignores
// case: 'H' opens Hilfe, and 'd' opens Datei.
TEST(MenuNavigation, AltAndALetterRunACommandOrOpenAMenuAtItsFirstEntry)
{
    MenuNavigation menus(form1::Window);
    EXPECT_EQ(menus.AccessKey(u'b'), (MenuOutcome{.handled = true, .run = Berechnen, .back = true}));
    EXPECT_EQ(menus.Current(), NoMenu); // the focus stays in the window
    EXPECT_FALSE(menus.AccessKey(u'z').handled);
    EXPECT_FALSE(menus.AccessKey(u'e').handled); // Ende is in a shut menu

    EXPECT_EQ(menus.AccessKey(u'H'), (MenuOutcome{.handled = true}));
    EXPECT_EQ(menus.Open(), Hilfe);
    EXPECT_EQ(menus.Current(), HilfeProg);
    EXPECT_EQ(menus.TabStop(), Hilfe);
    // Another menu's key shuts this one.
    menus.AccessKey(u'd');
    EXPECT_EQ(menus.Open(), Datei);
    EXPECT_EQ(menus.Current(), Ende);
}

TEST(MenuNavigation, ClicksOpenAndShutMenusAndRunCommandsWithoutMovingTheFocus)
{
    MenuNavigation menus(form1::Window);
    EXPECT_EQ(menus.Click(Datei), (MenuOutcome{.handled = true}));
    EXPECT_EQ(menus.Open(), Datei);
    menus.Click(Hilfe);
    EXPECT_EQ(menus.Open(), Hilfe);
    // A second click on the same bar entry shuts its menu, while a click on another one, as just
    // above, switches to that menu.
    menus.Click(Hilfe);
    EXPECT_EQ(menus.Open(), NoMenu);
    menus.Click(Hilfe);
    EXPECT_EQ(menus.Click(Info), (MenuOutcome{.handled = true, .run = Info, .back = true}));
    EXPECT_EQ(menus.Open(), NoMenu);
    EXPECT_EQ(menus.Current(), NoMenu);
}

TEST(MenuNavigation, TheFocusLeavingTheBarShutsItsMenu)
{
    MenuNavigation menus(form1::Window);
    menus.AccessKey(u'd');
    menus.Left();
    EXPECT_EQ(menus.Open(), NoMenu);
    EXPECT_EQ(menus.Current(), NoMenu);
    // Nothing is open any more, so Close has nothing to shut and says so with false.
    EXPECT_FALSE(menus.Close());
}

} // namespace
} // namespace velmuran::web
