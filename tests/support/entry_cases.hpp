#pragma once

#include "core/ui/form1_design.hpp"

#include <array>
#include <string_view>

// What typing, pasting and leaving do to the main window's numeric fields: one table that the
// core's logic and every front end's real windows are driven through, so that they all agree.
namespace velmuran::testing {

// How the field is entered: by Tab, which selects its whole text, or by Tab and then End, which
// leaves the caret after its text.
enum class EntryStart { Tab, TabThenEnd };

// What is done, not how: each front end's test runs a row through every way its window has to
// type or to paste (key codes or text alone, a paste key or a context menu, ...).
enum class EntryAction {
    Type,  // each character typed on its own, as key presses ('\b' is Backspace, '\r' Enter)
    Paste, // the text pasted at once from the clipboard
};

struct EntryCase {
    std::string_view name;
    form1::Control field;
    std::u16string_view start; // the field's text before it is entered
    EntryStart entry;
    EntryAction action;
    std::u16string_view input;
    bool leave; // the focus then moves on to the next control of the window
    std::u16string_view expected;
};

inline constexpr std::array EntryCases{
    EntryCase{"TabSelectsAllSoTypingReplaces", form1::Control::Text1, u"75", EntryStart::Tab, EntryAction::Type, u"80",
              false, u"80"},
    EntryCase{"LetterAndSignInsertNothing", form1::Control::Text2_0, u"0", EntryStart::TabThenEnd, EntryAction::Type,
              u"a-", false, u"0"},
    EntryCase{"TypedCommaIsThePeriod", form1::Control::Text4, u"0", EntryStart::Tab, EntryAction::Type, u"4,9", false,
              u"4.9"},
    EntryCase{"TypedCommaCountsAgainstTheLongestText", form1::Control::Text1, u"75", EntryStart::Tab, EntryAction::Type,
              u"72,5", false, u"72."},
    EntryCase{"CommaAfterAPeriodIsAPeriodToo", form1::Control::Text2_1, u"0.5", EntryStart::TabThenEnd,
              EntryAction::Type, u",", false, u"0.5."},
    EntryCase{"PeriodAndDigitsAreTyped", form1::Control::Text2_0, u"0", EntryStart::TabThenEnd, EntryAction::Type,
              u".5", false, u"0.5"},
    EntryCase{"UmlautInsertsNothing", form1::Control::Text4, u"0", EntryStart::Tab, EntryAction::Type, u"\u00e44",
              false, u"4"},
    EntryCase{"BlankInsertsNothing", form1::Control::Text2_1, u"0", EntryStart::TabThenEnd, EntryAction::Type, u" ",
              false, u"0"},
    EntryCase{"ARefusedCharacterLetsTheNextOnesThrough", form1::Control::Text2_1, u"0", EntryStart::Tab,
              EntryAction::Type, u"1a5", false, u"15"},
    EntryCase{"EnterInsertsNothing", form1::Control::Text1, u"75", EntryStart::TabThenEnd, EntryAction::Type, u"\r",
              false, u"75"},
    EntryCase{"BackspaceDeletesBeforeTheCaret", form1::Control::Text1, u"75", EntryStart::TabThenEnd, EntryAction::Type,
              u"\b", false, u"7"},
    EntryCase{"TypingStopsAtTheLongestText", form1::Control::Text1, u"75", EntryStart::Tab, EntryAction::Type, u"1234",
              false, u"123"},
    EntryCase{"OwnStrengthTakesTwoCharacters", form1::Control::Text3, u"0", EntryStart::Tab, EntryAction::Type, u"405",
              false, u"40"},
    EntryCase{"OnlyDigitsAndThePeriodGoIntoAnEmptiedField", form1::Control::Text4, u"0", EntryStart::Tab,
              EntryAction::Type, u"\b-1e+b.c 5", false, u"1.5"},
    EntryCase{"PasteReplacesTheSelection", form1::Control::Text2_1, u"0", EntryStart::Tab, EntryAction::Paste, u"250",
              false, u"250"},
    EntryCase{"PasteIsCutToTheLongestText", form1::Control::Text2_2, u"0", EntryStart::Tab, EntryAction::Paste,
              u"12345", false, u"1234"},
    EntryCase{"PasteWithLettersIsRefusedWhole", form1::Control::Text1, u"75", EntryStart::Tab, EntryAction::Paste,
              u"123abc", false, u"75"},
    EntryCase{"PasteWithASignIsRefused", form1::Control::Text4, u"0", EntryStart::Tab, EntryAction::Paste, u"-3", false,
              u"0"},
    EntryCase{"PastedCommaIsThePeriod", form1::Control::Text2_3, u"0", EntryStart::Tab, EntryAction::Paste, u"0,5",
              false, u"0.5"},
    EntryCase{"PasteWithABlankIsRefused", form1::Control::Text2_0, u"0", EntryStart::Tab, EntryAction::Paste, u"12 ",
              false, u"0"},
    EntryCase{"PasteWithATrailingLineFeedIsRefused", form1::Control::Text2_0, u"0", EntryStart::Tab, EntryAction::Paste,
              u"500\n", false, u"0"},
    EntryCase{"PastedPeriodAndDigitsAreTaken", form1::Control::Text4, u"0", EntryStart::Tab, EntryAction::Paste, u"0.5",
              false, u"0.5"},
    EntryCase{"PasteAtTheCaretFillsTheRoomLeft", form1::Control::Text1, u"7", EntryStart::TabThenEnd,
              EntryAction::Paste, u"5678", false, u"756"},
    EntryCase{"PasteIntoAFullFieldAddsNothing", form1::Control::Text3, u"12", EntryStart::TabThenEnd,
              EntryAction::Paste, u"3", false, u"12"},
    EntryCase{"PasteIsCutToTheStrengthsTwoCharacters", form1::Control::Text3, u"0", EntryStart::Tab, EntryAction::Paste,
              u"40.5", false, u"40"},
    EntryCase{"EmptiedWeightIsRefilledWithOne", form1::Control::Text1, u"75", EntryStart::Tab, EntryAction::Type, u"\b",
              true, u"1"},
    EntryCase{"EmptiedVolumeIsRefilledWithZero", form1::Control::Text2_4, u"250", EntryStart::Tab, EntryAction::Type,
              u"\b", true, u"0"},
    EntryCase{"ALonePeriodIsKeptOnLeaving", form1::Control::Text4, u"0", EntryStart::Tab, EntryAction::Type, u".", true,
              u"."},
    EntryCase{"AFieldLeftWithTextKeepsIt", form1::Control::Text3, u"0", EntryStart::Tab, EntryAction::Type, u"4", true,
              u"4"},
    EntryCase{"EmptiedOwnStrengthIsRefilledWithZero", form1::Control::Text3, u"40", EntryStart::Tab, EntryAction::Type,
              u"\b", true, u"0"},
    EntryCase{"ALonePeriodInTheWeightIsKeptOnLeaving", form1::Control::Text1, u"75", EntryStart::Tab, EntryAction::Type,
              u"\b.", true, u"."},
    EntryCase{"AVolumeLeftWithTextKeepsIt", form1::Control::Text2_0, u"0", EntryStart::Tab, EntryAction::Type, u"33",
              true, u"33"},
};

} // namespace velmuran::testing
