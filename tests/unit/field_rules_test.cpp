#include "core/estimate/field_rules.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace velmuran {
namespace {

TEST(FieldRules, OnlyBackspacePeriodAndDigitsPassAndTheCommaIsThePeriod)
{
    for (char16_t code = 0; code < 0x200; ++code) {
        const bool passes = code == 8 || code == u'.' || (code >= u'0' && code <= u'9');
        const std::optional<char16_t> expected = code == u',' ? std::optional<char16_t>(u'.')
                                                 : passes     ? std::optional<char16_t>(code)
                                                              : std::nullopt;
        EXPECT_EQ(FilterKeyPress(code), expected) << "code " << int(code);
    }
    // Look-alikes of the comma stay refused: only the one the number reading's period stands for.
    for (const char16_t code : {u'،', u'٫', u'，', u'‚'})
        EXPECT_EQ(FilterKeyPress(code), std::nullopt) << "code " << int(code);
    for (const char16_t code : {u'\u0660', u'\uFF10', u'\uFF0E', u'\uFFFF'})
        EXPECT_EQ(FilterKeyPress(code), std::nullopt) << "code " << int(code);
}

TEST(FieldRules, PastedTextMustBeDigitsAndPeriods)
{
    for (const auto* ok : {u"", u"500", u"0.5", u"..", u"0123456789"})
        EXPECT_TRUE(IsAcceptedFieldText(ok)) << std::u16string(ok).size();
    for (const auto* refused : {u"-500", u"+5", u"1,5", u" 5", u"5\n", u"1e3", u"&H1F", u"\u0665"})
        EXPECT_FALSE(IsAcceptedFieldText(refused)) << std::u16string(refused).size();
}

TEST(FieldRules, InsertedTextIsCheckedWholeThenCutToTheRoomLeft)
{
    struct Case {
        FieldKind kind;
        std::u16string_view inserted;
        std::size_t kept;
        std::optional<std::u16string> result;
    };
    const Case cases[] = {
        {FieldKind::Weight, u"80", 0, u"80"},
        {FieldKind::Weight, u"1234", 0, u"123"},
        {FieldKind::Weight, u"5678", 1, u"56"},
        {FieldKind::Weight, u"5", 3, u""},
        {FieldKind::Weight, u"5", 7, u""},               // a field already over its limit takes nothing more
        {FieldKind::Weight, u"123abc", 0, std::nullopt}, // refused whole, not cut to a harmless "123"
        {FieldKind::Weight, u"72,5", 0, u"72."},         // the comma is the period, then cut
        {FieldKind::OwnVolume, u"1,5,", 0, u"1.5."},
        {FieldKind::OwnVolume, u"1,5x", 0, std::nullopt},
        {FieldKind::PresetVolume, u"12345", 0, u"1234"},
        {FieldKind::PresetVolume, u"1234x", 0, std::nullopt},
        {FieldKind::OwnStrength, u"40.5", 0, u"40"},
        {FieldKind::OwnVolume, u"", 4, u""},
        {FieldKind::OwnVolume, u"-3", 0, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AcceptedInsertion(c.kind, c.inserted, c.kept), c.result)
            << std::string(c.inserted.begin(), c.inserted.end()) << " with " << c.kept << " kept";
}

TEST(FieldRules, AChangeIsFoundBetweenTheTextBeforeAndAfter)
{
    struct Case {
        std::u16string_view before;
        std::u16string_view now;
        std::size_t cursor;
        std::u16string_view inserted;
    };
    const Case cases[] = {
        {u"75", u"758", 3, u"8"},   // typed at the end
        {u"75", u"7a5", 2, u"a"},   // typed in the middle
        {u"55", u"555", 1, u"5"},   // the caret keeps the end run from taking the typed 5
        {u"123", u"9", 1, u"9"},    // the whole text replaced
        {u"123", u"13", 1, u""},    // a character deleted: nothing inserted
        {u"0", u"0", 1, u""},       // no change
        {u"", u"12", 2, u"12"},     // into an empty field
        {u"12", u"1x2", 99, u"x2"}, // a caret past the end counts as at the end: no end run stays
    };
    for (const Case& c : cases) {
        const auto [head, tail] = ChangeBetween(c.before, c.now, c.cursor);
        ASSERT_LE(head + tail, c.now.size());
        EXPECT_EQ(c.now.substr(head, c.now.size() - tail - head), c.inserted)
            << std::string(c.before.begin(), c.before.end()) << " -> " << std::string(c.now.begin(), c.now.end());
        EXPECT_LE(head + tail, c.before.size());
    }
}

TEST(FieldRules, ATouchKeypadsDecimalKeyGivesThePeriod)
{
    struct Case {
        std::u16string_view typed;
        std::u16string_view separator;
        std::u16string_view given;
    };
    const Case cases[] = {
        {u",", u",", u"."},           // German region: the comma key is the decimal key
        {u".", u".", u"."},           // English region: already the period
        {u".", u",", u"."},           // a keypad that has both: the period stays a period
        {u"\u066B", u"\u066B", u"."}, // Arabic decimal separator
        {u",", u".", u","},           // a comma where the region's separator is the period
        {u"5", u",", u"5"},           // digits are left alone
        {u",,", u",", u",,"},         // more than the one key: not the decimal key
        {u"1,5", u",", u"1,5"},       // nor a composed number
        {u",", u"", u","},            // no separator known: nothing to match
        {u"", u",", u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FromTouchKeypad(c.typed, c.separator), c.given)
            << std::string(c.typed.begin(), c.typed.end()) << " with "
            << std::string(c.separator.begin(), c.separator.end());
}

TEST(FieldRules, KindsCarryTheirStartLimitRefillAndTooltip)
{
    struct Row {
        FieldKind kind;
        std::u16string start;
        int maxLength;
        std::u16string refill;
        std::u16string tooltip;
    };
    for (const auto& row :
         {Row{FieldKind::Weight, u"75", 3, u"1", u""}, Row{FieldKind::PresetVolume, u"0", 4, u"0", u"1 Liter = 1000"},
          Row{FieldKind::OwnStrength, u"0", 2, u"0", u""},
          Row{FieldKind::OwnVolume, u"0", 4, u"0", u"1 Liter = 1000"}}) {
        const auto& rule = RuleFor(row.kind);
        EXPECT_EQ(rule.kind, row.kind);
        EXPECT_EQ(rule.startText, row.start);
        EXPECT_EQ(rule.maxLength, row.maxLength);
        EXPECT_EQ(rule.refillText, row.refill);
        EXPECT_EQ(rule.tooltip, row.tooltip);
    }
}

TEST(FieldRules, OnlyAnExactlyEmptyFieldIsRefilled)
{
    EXPECT_EQ(TextAfterLeaving(FieldKind::Weight, u""), u"1");
    EXPECT_EQ(TextAfterLeaving(FieldKind::PresetVolume, u""), u"0");
    EXPECT_EQ(TextAfterLeaving(FieldKind::OwnStrength, u""), u"0");
    EXPECT_EQ(TextAfterLeaving(FieldKind::OwnVolume, u""), u"0");
    EXPECT_EQ(TextAfterLeaving(FieldKind::Weight, u" "), u" ");
    EXPECT_EQ(TextAfterLeaving(FieldKind::Weight, u"."), u".");
    EXPECT_EQ(TextAfterLeaving(FieldKind::PresetVolume, u"250"), u"250");
}

} // namespace
} // namespace velmuran
