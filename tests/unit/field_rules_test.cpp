#include "core/estimate/field_rules.hpp"

#include <gtest/gtest.h>

#include <string>

namespace velmuran {
namespace {

TEST(FieldRules, OnlyBackspacePeriodAndDigitsPass)
{
    for (char16_t code = 0; code < 0x200; ++code) {
        const bool passes = code == 8 || code == u'.' || (code >= u'0' && code <= u'9');
        EXPECT_EQ(FilterKeyPress(code), passes ? code : 0) << "code " << int(code);
    }
    for (const char16_t code : {u'\u0660', u'\uFF10', u'\uFF0E', u'\uFFFF'})
        EXPECT_EQ(FilterKeyPress(code), 0) << "code " << int(code);
}

TEST(FieldRules, PastedTextMustBeDigitsAndPeriods)
{
    for (const auto* ok : {u"", u"500", u"0.5", u"..", u"0123456789"})
        EXPECT_TRUE(IsAcceptedFieldText(ok)) << std::u16string(ok).size();
    for (const auto* refused : {u"-500", u"+5", u"1,5", u" 5", u"5\n", u"1e3", u"&H1F", u"\u0665"})
        EXPECT_FALSE(IsAcceptedFieldText(refused)) << std::u16string(refused).size();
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
    for (const auto& row : {Row{FieldKind::Weight, u"75", 3, u"1", u""},
                            Row{FieldKind::PresetVolume, u"0", 4, u"0", u"1 Liter = 1000"},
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
