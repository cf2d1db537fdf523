#include "core/ui/column_layout.hpp"
#include "core/ui/form1_design.hpp"
#include "core/ui/frm_about_design.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmuran {
namespace {

// A grid as text, a row per line, each cell its name and its column span when it spans more
// than one: "Check1(0) | Text2(0)".
std::string drawn(const WindowDesign& window, const ColumnGrid& grid)
{
    std::string text;
    int row = 0;
    for (const ColumnCell& cell : grid.cells) {
        if (cell.row != row) {
            text += row == 0 ? "" : "\n";
            row = cell.row;
        } else {
            text += " | ";
        }
        text += Row(window, cell.control).name;
        if (cell.span > 1) {
            text += '*';
            text += std::to_string(cell.span);
        }
    }
    return text;
}

TEST(ColumnLayout, PairsFromTheTableShareARow)
{
    using form1::Control;
    struct Case {
        const char* frame;
        Control container;
        int columns;
        const char* grid;
    };
    const Case cases[] = {
        {"options, one per row", Control::Frame1, 1, "Option1(0)\nOption1(1)"},
        {"each drink beside its amount", Control::Frame2, 2,
         "Check1(0) | Text2(0)\nCheck1(1) | Text2(1)\nCheck1(2) | Text2(2)\nCheck1(3) | Text2(3)\nCheck1(4) | "
         "Text2(4)"},
        {"a field alone", Control::Frame3, 1, "Text1"},
        {"labels above their fields, side by side", Control::Frame4, 2, "Label1 | Label2\nText3 | Text4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        const ColumnGrid grid = ColumnLayout(form1::Window, IndexOf(c.container));
        EXPECT_EQ(grid.columns, c.columns);
        EXPECT_EQ(drawn(form1::Window, grid), c.grid);
    }
    // The client area holds only frames, which stack.
    EXPECT_TRUE(ColumnLayout(form1::Window, NoControl).cells.empty());
}

TEST(ColumnLayout, UnpairedControlsTakeARowEachInReadingOrder)
{
    EXPECT_EQ(drawn(frm_about::Window, ColumnLayout(frm_about::Window, NoControl)),
              "picIcon\nlblTitle\nlblVersion\nlblDescription\nLabel1\nLine1(1)\nLine1(0)\nlblDisclaimer\ncmdOK\n"
              "cmdSysInfo");
}

// Pairs found by reference, not by place: a field set lower than its check box, or before its
// label in reading order, still stands with it; a lone control spans the grid's columns.
TEST(ColumnLayout, APairIsFoundWhereverItsPartsStand)
{
    constexpr std::array<ControlDesign, 6> rows{{
        {0, "Frame", ControlKind::Frame, NoControl, u"F", {0, 0, 5000, 3000}, 0},
        {1, "Amount", ControlKind::Text, 0, u"0", {2000, 100, 1000, 285}, 2, {}, ControlFont::Dialog, {}, NoControl, 2},
        {2, "Drink", ControlKind::Check, 0, u"Bier", {100, 400, 1000, 255}, 1},
        {3, "Field", ControlKind::Text, 0, u"0", {100, 800, 1000, 285}, 4},
        {4, "Caption", ControlKind::Label, 0, u"Menge", {100, 1200, 1000, 255}, 3, {}, ControlFont::Dialog, {}, 3},
        {5, "Note", ControlKind::Label, 0, u"Hinweis", {100, 1600, 3000, 255}, -1},
    }};
    const WindowDesign window{"Test", u"", WindowFrame::Dialog, {5000, 3000}, rows, {}};
    const ColumnGrid grid = ColumnLayout(window, 0);
    EXPECT_EQ(grid.columns, 2);
    EXPECT_EQ(drawn(window, grid), "Drink | Amount\nCaption*2\nField*2\nNote*2");
}

std::string names(const WindowDesign& window, const std::vector<ControlIndex>& controls)
{
    // Appended piece by piece: GCC 12's -Wrestrict takes "" + a string for an overlapping copy.
    std::string text;
    for (const ControlIndex control : controls) {
        if (!text.empty())
            text += ' ';
        text += Row(window, control).name;
    }
    return text;
}

// The frames stand column by column in table order, the columns as even as the frames' rows
// allow; one column holds them all.
TEST(ColumnLayout, FramesStackInColumnsOfEvenHeight)
{
    const auto columnsOf = [](const WindowDesign& window, int columns) {
        std::string text;
        for (const StackedFrame& stacked : StackFrames(window, columns)) {
            if (!text.empty())
                text += ' ';
            text += Row(window, stacked.frame).name;
            text += ':';
            text += std::to_string(stacked.column);
        }
        return text;
    };
    // Rows with the caption: Geschlecht 3, Getränke 6, Gewicht 2, Eigene Auswahl 3.
    EXPECT_EQ(columnsOf(form1::Window, 1), "Frame1:1 Frame2:1 Frame3:1 Frame4:1");
    EXPECT_EQ(columnsOf(form1::Window, 2), "Frame1:1 Frame2:1 Frame3:2 Frame4:2");
    EXPECT_EQ(columnsOf(form1::Window, 3), "Frame1:1 Frame2:2 Frame3:3 Frame4:3");
    EXPECT_TRUE(StackFrames(frm_about::Window, 2).empty());
}

// A keypad's "next" goes down the screen, not along the tab order: the drinks' amounts, then the
// weight in the frame below them, then the own drink. The tab order puts the weight first and
// jumps from the last amount past it.
TEST(ColumnLayout, FieldsOnScreenAreInReadingOrder)
{
    const char* const onScreen = "Text2(0) Text2(1) Text2(2) Text2(3) Text2(4) Text1 Text3 Text4";
    for (const int columns : {1, 2}) {
        SCOPED_TRACE(columns);
        EXPECT_EQ(names(form1::Window, FieldsOnScreen(form1::Window, columns)), onScreen);
    }
    std::vector<ControlIndex> tabOrder;
    for (const ControlDesign* row : FocusOrder(form1::Window)) {
        if (row->kind == ControlKind::Text)
            tabOrder.push_back(row->id);
    }
    EXPECT_EQ(names(form1::Window, tabOrder), "Text1 Text2(0) Text2(1) Text2(2) Text2(3) Text2(4) Text3 Text4");
}

} // namespace
} // namespace velmuran
