// The entry-case table through the core alone: the window's logic decides every edit, and a
// field's text and selection take it.
#include "core/ui/form1.hpp"
#include "tests/support/entry_cases.hpp"
#include "tests/support/field_model.hpp"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

namespace velmuran {
namespace {

using form1::Control;
using testing::EntryAction;
using testing::EntryCase;
using testing::EntryStart;
using testing::FieldModel;

// Holds one FieldModel per field, so that what Form1 writes or selects through the view and what
// the test edits meet in the same text and selection. The other answers are fixed or do nothing.
class ModelView : public Form1View {
public:
    ModelView()
    {
        for (const Control field : form1::Fields) {
            const ControlDesign& row = form1::RowOf(field);
            // The table's caption is the field's start text. Each control in form1::Fields must
            // have its field entry set, as it is dereferenced here.
            fields.emplace(field, FieldModel{*row.field, std::u16string(row.caption)});
        }
    }

    [[nodiscard]] std::u16string Text(Control field) const override { return fields.at(field).text; }
    void SetText(Control field, std::u16string_view text) override
    {
        FieldModel& model = fields.at(field);
        model.text = text;
        model.caretToEnd();
    }
    void SelectAll(Control field) override { fields.at(field).selectAll(); }
    [[nodiscard]] CheckState CheckStateOf(Control) const override { return CheckState::Unchecked; }
    [[nodiscard]] std::u16string DecimalSeparator() const override { return u","; }
    void ShowMessage(std::u16string_view) override {}
    void ShowInfo() override {}
    void EndProgram() override {}

    std::map<Control, FieldModel> fields;
};

class EntryCaseThroughTheCore : public ::testing::TestWithParam<EntryCase> {};

TEST_P(EntryCaseThroughTheCore, GivesTheTablesText)
{
    const EntryCase& c = GetParam();
    ModelView view;
    Form1 form(view);
    form.Load();
    FieldModel& field = view.fields.at(c.field);
    // Set after Load, so that nothing Load writes can replace the case's start text.
    field.text = c.start;

    // The focus comes before the input because the selection it leaves decides what the input
    // replaces; TabThenEnd gives that selection up again.
    form.GotFocus(c.field, FocusPeer::ThisWindow);
    if (c.entry == EntryStart::TabThenEnd)
        field.caretToEnd();
    if (c.action == EntryAction::Type) {
        // Typed text goes in one character at a time, each meeting the text and selection left by
        // the one before, while an insertion is judged as a whole.
        for (const char16_t& typed : c.input)
            field.make(form.Edit(c.field, field.text, field.selection(), TypedText{{&typed, 1}}));
    } else {
        field.make(form.Edit(c.field, field.text, field.selection(), InsertedText{c.input}));
    }
    if (c.leave)
        form.LostFocus(c.field, FocusPeer::ThisWindow);

    EXPECT_EQ(field.text, c.expected);
}

// The case's name becomes the test's name, so names must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Table, EntryCaseThroughTheCore, ::testing::ValuesIn(testing::EntryCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace velmuran
