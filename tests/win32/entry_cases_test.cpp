// The entry-case table through the real main window, as a user works it: Tab into the field
// through the dialog manager, End, typed characters as WM_CHAR, a paste from the clipboard as
// WM_PASTE, and Tab on to the next control.
#include "core/ui/form1_design.hpp"
#include "tests/support/entry_cases.hpp"
#include "tests/win32/window_test_support.hpp"
#include "win32/text.hpp"
#include "win32/windows/form1_window.hpp"

#include <gtest/gtest.h>

#include <string>

namespace velmuran::win32 {
namespace {

using velmuran::testing::EntryAction;
using velmuran::testing::EntryCase;
using velmuran::testing::EntryStart;

class EntryCaseThroughTheWindow : public ::testing::TestWithParam<EntryCase> {
protected:
    testing::Recorder recorder;
    Form1Window window{recorder.Services()};
};

TEST_P(EntryCaseThroughTheWindow, GivesTheTablesText)
{
    const EntryCase& c = GetParam();
    window.Show(SW_SHOWNORMAL);
    testing::Pump();
    const HWND top = window.Handle();
    const HWND field = window.Control(c.field);
    SetWindowTextW(field, Wide(c.start).c_str());

    // From the control before it in tab order, by Tab.
    SendMessageW(top, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetNextDlgTabItem(top, field, TRUE)), TRUE);
    testing::Pump();
    testing::PressThroughDialogManager(top, VK_TAB);
    ASSERT_EQ(GetFocus(), field);
    if (c.entry == EntryStart::TabThenEnd) {
        const auto end = static_cast<WPARAM>(GetWindowTextLengthW(field));
        SendMessageW(field, EM_SETSEL, end, static_cast<LPARAM>(end));
    }

    if (c.action == EntryAction::Type) {
        testing::Type(field, c.input);
    } else {
        testing::SetClipboardText(c.input);
        SendMessageW(field, WM_PASTE, 0, 0);
    }
    if (c.leave) {
        testing::PressThroughDialogManager(top, VK_TAB);
        EXPECT_NE(GetFocus(), field);
    }
    testing::Pump();

    EXPECT_EQ(WindowText(field), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, EntryCaseThroughTheWindow, ::testing::ValuesIn(velmuran::testing::EntryCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace velmuran::win32
