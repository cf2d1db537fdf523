/*
 * Checks how EditField turns typed, pasted or already changed text into one replacement for a
 * field, or refuses it. A table compares the text after applying the edit, and the caret. A second
 * test fixes the exact range, which the table leaves open because several ranges can lead to the
 * same text.
 */
#include "core/estimate/field_edit.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace velmuran {
namespace {

constexpr char16_t Backspace[] = u"\b";

struct Case {
    const char* name;
    FieldKind kind;
    std::u16string_view text;
    // Start and end offsets into text; an equal pair is a bare caret.
    FieldSelection selection;
    FieldInput input;
    std::optional<std::u16string_view> after; // nothing: refused
    std::size_t caret = 0;
};

TEST(FieldEdit, EveryInputBecomesOneReplacementOrARefusal)
{
    using K = FieldKind;
    // The longest texts are 3 for Weight, 4 for both volumes and 2 for OwnStrength. Typed
    // characters are filtered singly: "1a-2," loses the a and the minus and ends as "12.". Pasted
    // or changed text is refused whole for one wrong character. A change is given as the full new
    // text: from "75" to "7567" the insertion is "67", Weight has room for one more, so "756" is
    // left.
    const Case cases[] = {
        {"a digit typed over the selection", K::Weight, u"75", {0, 2}, TypedText{u"8"}, u"8", 1},
        {"a period typed at the caret", K::PresetVolume, u"0", {1, 1}, TypedText{u"."}, u"0.", 2},
        {"a comma typed is the period", K::PresetVolume, u"0", {1, 1}, TypedText{u","}, u"0.", 2},
        {"a comma typed after a period is a period too", K::OwnVolume, u"0.5", {3, 3}, TypedText{u","}, u"0.5.", 4},
        {"Enter typed is refused", K::Weight, u"75", {2, 2}, TypedText{u"\r"}, std::nullopt},
        {"several typed at once each pass the rule", K::PresetVolume, u"0", {0, 1}, TypedText{u"1a-2,"}, u"12.", 3},
        {"a digit typed into a full field is refused", K::OwnStrength, u"12", {2, 2}, TypedText{u"3"}, std::nullopt},
        {"typing over a selection of a full field fits", K::OwnStrength, u"12", {1, 2}, TypedText{u"3"}, u"13", 2},
        {"several typed are cut to the room left", K::Weight, u"7", {1, 1}, TypedText{u"5678"}, u"756", 3},
        {"Backspace deletes the selection", K::PresetVolume, u"250", {0, 2}, TypedText{Backspace}, u"0", 0},
        {"Backspace deletes before the caret", K::Weight, u"75", {2, 2}, TypedText{Backspace}, u"7", 1},
        {"Backspace at the start deletes nothing", K::Weight, u"75", {0, 0}, TypedText{Backspace}, std::nullopt},
        {"a paste replaces the selection", K::PresetVolume, u"0", {0, 1}, InsertedText{u"250"}, u"250", 3},
        {"a paste is cut to the longest text", K::PresetVolume, u"0", {0, 1}, InsertedText{u"12345"}, u"1234", 4},
        {"a paste with a letter is refused whole", K::Weight, u"75", {0, 2}, InsertedText{u"123abc"}, std::nullopt},
        {"a pasted comma is the period", K::OwnVolume, u"0", {0, 1}, InsertedText{u"0,5"}, u"0.5", 3},
        {"a pasted comma is cut like a period", K::Weight, u"75", {0, 2}, InsertedText{u"72,5"}, u"72.", 3},
        {"a paste of which nothing fits is refused", K::OwnStrength, u"12", {2, 2}, InsertedText{u"3"}, std::nullopt},
        {"an empty paste is refused", K::OwnVolume, u"0", {0, 1}, InsertedText{u""}, std::nullopt},
        {"a selection past the text is held to it", K::OwnVolume, u"0", {5, 9}, InsertedText{u"5"}, u"05", 2},
        {"a change that inserted a letter is refused", K::Weight, u"7", {1, 1}, ChangedText{u"7a", 2}, std::nullopt},
        {"a change that inserted a comma gives the period",
         K::OwnStrength,
         u"4",
         {1, 1},
         ChangedText{u"4,", 2},
         u"4.",
         2},
        {"a change is cut to the room left", K::Weight, u"75", {2, 2}, ChangedText{u"7567", 4}, u"756", 3},
        {"a change in the middle keeps both ends", K::PresetVolume, u"12", {1, 1}, ChangedText{u"1002", 3}, u"1002", 3},
        {"a deletion is let through", K::Weight, u"75", {2, 2}, ChangedText{u"7", 1}, u"7", 1},
        {"a replaced selection is judged as inserted", K::Weight, u"75", {0, 2}, ChangedText{u"8", 1}, u"8", 1},
        {"a change of which nothing fits is refused",
         K::OwnStrength,
         u"12",
         {2, 2},
         ChangedText{u"123", 3},
         std::nullopt},
    };
    for (const Case& c : cases) {
        const auto edit = EditField(c.kind, c.text, c.selection, c.input);
        // A mismatch ends the test here, because the lines below read both optionals and reading
        // an empty one is undefined.
        ASSERT_EQ(edit.has_value(), c.after.has_value()) << c.name;
        if (!edit)
            continue;
        EXPECT_EQ(Applied(c.text, *edit), *c.after) << c.name;
        EXPECT_EQ(edit->caret, c.caret) << c.name;
        // The range must lie in the old text even when the selection did not: {5, 9} on "0" is
        // held to its end at 1 before "5" goes in.
        EXPECT_LE(edit->start, edit->end) << c.name;
        EXPECT_LE(edit->end, c.text.size()) << c.name;
    }
}

TEST(FieldEdit, AReplacementNamesOnlyWhatChanges)
{
    // Toolkits replace the range they are given, and undo works on exactly that range.
    EXPECT_EQ(EditField(FieldKind::PresetVolume, u"1234", {1, 3}, InsertedText{u"5"}), (FieldEdit{1, 3, u"5", 2}));
    // Replacing the whole of "12" by "1002" would give the same text; the edit has to insert just
    // "00" at 1, with the caret behind it at 3.
    EXPECT_EQ(EditField(FieldKind::PresetVolume, u"12", {1, 1}, ChangedText{u"1002", 3}), (FieldEdit{1, 1, u"00", 3}));
}

} // namespace
} // namespace velmuran
