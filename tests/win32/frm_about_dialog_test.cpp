/*
 * Opens the real info dialog and main window on the test's own thread and reads the results back
 * through plain Win32 calls. A Recorder takes the place of the message box and the program's end,
 * so what the dialog would have shown or ended can be counted afterwards. Sent messages act at
 * once, while Pump lets queued ones run before the checks. The modal tests work differently: the
 * call that opens the dialog blocks, so a timer set beforehand inspects and closes it from within
 * the dialog's message loop.
 */
#include "core/sysinfo/sys_info.hpp"
#include "core/ui/frm_about_design.hpp"
#include "tests/win32/window_test_support.hpp"
#include "win32/text.hpp"
#include "win32/windows/form1_window.hpp"
#include "win32/windows/frm_about_dialog.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmuran::win32 {
namespace {

using frm_about::Control;
using testing::Pump;

// The callback cannot capture, because Windows wants a plain function pointer, so the list travels
// as the LPARAM. EnumChildWindows finishes before it returns, so the pointer to the local list
// stays valid throughout.
std::vector<std::u16string> childTexts(HWND window)
{
    std::vector<std::u16string> texts;
    EnumChildWindows(
        window,
        [](HWND child, LPARAM list) {
            reinterpret_cast<std::vector<std::u16string>*>(list)->push_back(WindowText(child));
            // TRUE continues the enumeration; FALSE would end it after the first child.
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&texts));
    return texts;
}

bool contains(const std::vector<std::u16string>& texts, std::u16string_view text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(InfoDialog, ShowsItsCaptionTitleVersionAndButtons)
{
    testing::Recorder recorder;
    FrmAboutDialog dialog(nullptr, recorder.Services());
    dialog.Show();
    Pump();
    EXPECT_EQ(WindowText(dialog.Handle()), u"Velmuran-Info");
    EXPECT_EQ(WindowText(dialog.Control(Control::lblVersion)), u"Version 1.0.4");
    EXPECT_EQ(WindowText(dialog.Control(Control::lblTitle)), u"Velmuran");
    EXPECT_EQ(WindowText(dialog.Control(Control::cmdSysInfo)), u"&System-Info...");
    EXPECT_EQ(GetFocus(), dialog.Control(Control::cmdOK));
    // BS_DEFPUSHBUTTON is a single bit that a plain push button lacks, so masking the style is
    // enough to tell the two apart.
    EXPECT_TRUE(GetWindowLongPtrW(dialog.Control(Control::cmdOK), GWL_STYLE) & BS_DEFPUSHBUTTON);

    // A fixed frame with only a close box.
    const auto style = GetWindowLongPtrW(dialog.Handle(), GWL_STYLE);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
    EXPECT_TRUE(GetWindowLongPtrW(dialog.Handle(), GWL_EXSTYLE) & WS_EX_DLGMODALFRAME);
}

TEST(InfoDialog, TheEtchedLineIsTheThemesShadowAboveItsHighlight)
{
    testing::Recorder recorder;
    FrmAboutDialog dialog(nullptr, recorder.Services());
    // Asks the dialog for a line's brush with the message a static control sends its parent before
    // painting, then reads the colour out of the brush. The brush stays the dialog's and is not
    // deleted here.
    const auto colourOf = [&](Control line) {
        const HDC dc = GetDC(dialog.Handle());
        const auto brush =
            reinterpret_cast<HBRUSH>(SendMessageW(dialog.Handle(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                                  reinterpret_cast<LPARAM>(dialog.Control(line))));
        ReleaseDC(dialog.Handle(), dc);
        LOGBRUSH fill{};
        GetObjectW(brush, sizeof fill, &fill);
        return fill.lbColor;
    };
    EXPECT_EQ(colourOf(Control::Line1_1), GetSysColor(COLOR_3DSHADOW));
    EXPECT_EQ(colourOf(Control::Line1_0), GetSysColor(COLOR_3DHILIGHT));
    // A theme chosen while the dialog is open, a high contrast one say, is followed at once.
    const int elements[] = {COLOR_3DSHADOW, COLOR_3DHILIGHT};
    // System colours belong to the whole session, not to this process, so they are saved before
    // the change and put back below.
    const COLORREF standard[] = {GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHILIGHT)};
    const COLORREF contrast[] = {RGB(255, 255, 0), RGB(0, 255, 255)};
    ASSERT_TRUE(SetSysColors(2, elements, contrast));
    // These two checks are EXPECT, not ASSERT: a failure must not leave the test before the
    // colours are restored.
    EXPECT_EQ(colourOf(Control::Line1_1), RGB(255, 255, 0));
    EXPECT_EQ(colourOf(Control::Line1_0), RGB(0, 255, 255));
    SetSysColors(2, elements, standard);
    RECT grey{};
    RECT white{};
    GetWindowRect(dialog.Control(Control::Line1_1), &grey);
    GetWindowRect(dialog.Control(Control::Line1_0), &white);
    EXPECT_EQ(grey.bottom - grey.top, 1);
    EXPECT_EQ(white.bottom - white.top, 2);
    // A window rectangle's bottom is one past its last row, so equality means the lines touch
    // without gap or overlap: a grey line from 100 to 101 is followed by a white one from 101 to
    // 103.
    EXPECT_EQ(white.top, grey.bottom);
}

TEST(InfoDialog, SystemInfoWithoutTheRegistryEntriesShowsTheOneMessageOverTheOpenDialog)
{
    const std::pair<const wchar_t*, const wchar_t*> entries[] = {
        {L"SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", L"PATH"},
        {L"SOFTWARE\\Microsoft\\Shared Tools Location", L"MSINFO"},
    };
    for (const auto& [key, value] : entries) {
        // With no buffers given, the call only tells whether the value exists. One entry found is
        // enough to skip, since the button might then start a real program.
        if (RegGetValueW(HKEY_LOCAL_MACHINE, key, value, RRF_RT_ANY, nullptr, nullptr, nullptr) == ERROR_SUCCESS)
            GTEST_SKIP() << "this system names a system information program";
    }
    testing::Recorder recorder;
    FrmAboutDialog dialog(nullptr, recorder.Services());
    dialog.Show();
    SendMessageW(dialog.Control(Control::cmdSysInfo), BM_CLICK, 0, 0);
    Pump();
    // Must stop the test on failure, because front() on an empty list is undefined.
    ASSERT_EQ(recorder.messages.size(), 1U);
    EXPECT_EQ(recorder.messages.front(), SysInfoUnavailable);
    EXPECT_EQ(recorder.messageOwners.front(), dialog.Handle());
    EXPECT_TRUE(dialog.IsOpen());
}

// Windows may refuse a control when it runs out of resources. Then the dialog's window goes too,
// before its object does: no window is left whose procedure would call into an object that is
// gone.
TEST(InfoDialog, NoWindowOutlivesADialogWhoseControlCannotBeMade)
{
    int children = 0;
    {
        // Refuses nothing and only counts the children of a complete dialog. The block ends the
        // hook before the loop below installs its own.
        const testing::FailingChildCreation counting(0);
        testing::Recorder recorder;
        const FrmAboutDialog dialog(nullptr, recorder.Services());
        children = counting.Asked();
    }
    // Also guards the loop: with a count of 0 the last round would refuse nothing, and no
    // exception would come.
    ASSERT_GE(children, static_cast<int>(frm_about::Window.controls.size()));
    // The first, a middle and the last child: a count of 9 gives 1, 4 and 9, so clean-up is tried
    // with none, some and nearly all children made.
    for (const int failing : {1, children / 2, children}) {
        testing::Recorder recorder;
        const testing::FailingChildCreation failure(failing);
        EXPECT_THROW(const FrmAboutDialog dialog(nullptr, recorder.Services()), std::runtime_error)
            << "child " << failing;
        EXPECT_EQ(FindWindowW(L"frmAbout", nullptr), nullptr) << "child " << failing;
        for (const HWND made : failure.Made())
            EXPECT_FALSE(IsWindow(made)) << "child " << failing;
        // Gives messages still queued for the destroyed windows the chance to run while the test
        // is watching.
        Pump();
    }
}

TEST(InfoDialog, ADialogThatCannotBeMadeLeavesTheMainWindowAsItWas)
{
    testing::Recorder recorder;
    // Made before the hook below, so the main window's own children are neither counted nor
    // refused.
    Form1Window window(recorder.Services());
    window.Show(SW_SHOWNORMAL);
    Pump();
    {
        const testing::FailingChildCreation failure(1);
        const UINT id = testing::MenuCommand(GetMenu(window.Handle()), u"Info");
        SendMessageW(window.Handle(), WM_COMMAND, MAKEWPARAM(id, 0), 0);
        // Shows that the menu command did reach the dialog's creation, and that it gave up at the
        // first refusal instead of asking for more children.
        EXPECT_EQ(failure.Asked(), 1);
    }
    Pump();
    EXPECT_EQ(FindWindowW(L"frmAbout", nullptr), nullptr);
    EXPECT_TRUE(IsWindowEnabled(window.Handle()));
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_EQ(recorder.ended, 0);
}

// A failed start shows nothing of its own: the one message is the launcher policy's.
TEST(InfoDialog, AProgramThatDoesNotStartIsReportedWithoutAMessage)
{
    testing::Recorder recorder;
    FrmAboutDialog dialog(nullptr, recorder.Services());
    EXPECT_FALSE(dialog.LaunchProgram(u""));
    EXPECT_FALSE(dialog.LaunchProgram(u"C:\\velmuran-missing\\missing.exe"));
    EXPECT_TRUE(recorder.messages.empty());
}

// Acts on the modal dialog from inside its own message loop, through a thread timer.
class ModalInfo : public ::testing::Test {
protected:
    // The defaults are the opposite of what the test expects, so a dialog that was never seen
    // cannot pass for one that was.
    struct Seen {
        bool found = false;
        std::u16string caption;
        std::vector<std::u16string> texts;
        bool ownerEnabled = true;
    };

    // Chooses Hilfe ▸ Info; once the dialog is up, records it and closes it as `close` says.
    Seen openAndClose(std::function<void(HWND dialog)> close)
    {
        // A timer procedure receives no pointer of the caller's, so the fixture is reached through
        // this static. It and the closer are set before the timers start.
        current = this;
        closer = std::move(close);
        seen = Seen{};
        const UINT_PTR timer = SetTimer(nullptr, 0, 20, Tick);
        const UINT_PTR rescue = SetTimer(nullptr, 0, 5000, Rescue);
        const UINT id = testing::MenuCommand(GetMenu(window.Handle()), u"Info");
        SendMessageW(window.Handle(), WM_COMMAND, MAKEWPARAM(id, 0), 0); // returns once it is closed
        KillTimer(nullptr, timer);
        KillTimer(nullptr, rescue);
        Pump();
        return seen;
    }

    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
    {
        const HWND dialog = FindWindowW(L"frmAbout", nullptr);
        // Ticks come every 20 ms, also before the dialog is visible and after its closer was used;
        // those do nothing.
        if (!dialog || !current->closer || !IsWindowVisible(dialog))
            return;
        current->seen = {true, WindowText(dialog), childTexts(dialog),
                         IsWindowEnabled(current->window.Handle()) != FALSE};
        // Taken out before it is called: closing may run further messages, and a posted key leaves
        // the dialog open a while longer, so a later tick must not close or record it again. A
        // moved-from function has no certain state, hence the explicit nullptr.
        const auto close = std::move(current->closer);
        current->closer = nullptr;
        close(dialog);
    }

    // Should a way of closing fail, the test fails instead of waiting for ever.
    static void CALLBACK Rescue(HWND, UINT, UINT_PTR, DWORD)
    {
        if (const HWND dialog = FindWindowW(L"frmAbout", nullptr)) {
            ADD_FAILURE() << "the dialog did not close";
            SendMessageW(dialog, WM_CLOSE, 0, 0);
        }
    }

    static inline ModalInfo* current = nullptr;
    std::function<void(HWND)> closer;
    Seen seen;
    // Declared before the window, whose services point into it, so that it is destroyed after the
    // window.
    testing::Recorder recorder;
    Form1Window window{recorder.Services()};
};

TEST_F(ModalInfo, OpensOverTheDisabledMainWindowAndClosesByOkEscEnterItsLetterAndTheCloseBox)
{
    window.Show(SW_SHOWNORMAL);
    Pump();
    // Posted, not sent, because the dialog manager handles keys as the message loop fetches them.
    // GetFocus runs when the closer is called, by which time the focus is in the dialog.
    const auto pressKey = [](UINT key) { return [key](HWND) { PostMessageW(GetFocus(), WM_KEYDOWN, key, 1); }; };
    const std::pair<const char*, std::function<void(HWND)>> closers[] = {
        {"OK", [](HWND dialog) { SendMessageW(GetWindow(dialog, GW_CHILD), BM_CLICK, 0, 0); }}, // first in Z order
        {"Esc", pressKey(VK_ESCAPE)},
        {"Enter", pressKey(VK_RETURN)},
        // The dialog manager presses a button by its letter alone in a dialog of buttons, as the
        // core decides for every front end.
        {"O alone", [](HWND) { PostMessageW(GetFocus(), WM_CHAR, u'o', 1); }},
        {"close box", [](HWND dialog) { PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); }},
    };
    // All ways use the same main window, so each round also shows that the dialog opens again
    // after the previous closing.
    for (const auto& [how, close] : closers) {
        const Seen shown = openAndClose(close);
        ASSERT_TRUE(shown.found) << how;
        EXPECT_EQ(shown.caption, u"Velmuran-Info") << how;
        EXPECT_TRUE(contains(shown.texts, u"Version 1.0.4")) << how;
        EXPECT_TRUE(contains(shown.texts, u"&OK")) << how;
        EXPECT_FALSE(shown.ownerEnabled) << how;
        EXPECT_EQ(FindWindowW(L"frmAbout", nullptr), nullptr) << how;
        EXPECT_TRUE(IsWindowEnabled(window.Handle())) << how;
    }
    EXPECT_EQ(recorder.ended, 0);
    EXPECT_TRUE(recorder.messages.empty());
}

} // namespace
} // namespace velmuran::win32
