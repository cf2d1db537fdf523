#pragma once

#include "win32/windows/services.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <windows.h>

// Shared by the window tests: a recording stand-in for the message box and the end of the
// program, and a few ways to act on windows as the user would.
namespace velmuran::win32::testing {

struct Recorder {
    std::vector<std::u16string> messages;
    std::vector<HWND> messageOwners;
    int ended = 0;

    HostServices Services()
    {
        return {[this](HWND owner, std::u16string_view prompt) {
                    messages.emplace_back(prompt);
                    messageOwners.push_back(owner);
                },
                [this] { ++ended; }};
    }
};

// Runs whatever is waiting in the thread's queue, posted messages and timers included.
void Pump();

// The selection of an edit control: first and one past the last selected character.
std::pair<int, int> Selection(HWND edit);

void Type(HWND control, std::u16string_view characters);
void SetClipboardText(std::u16string_view text);
// A moveable memory block of exactly the text's characters, without the closing zero that
// Windows' own programs add but another program need not, and with more characters after its
// end, as a larger block cut down leaves them. The caller frees it (GlobalFree).
HGLOBAL UnterminatedTextBlock(std::u16string_view text);
std::optional<std::u16string> ClipboardContents();

// Makes Windows refuse the n-th child window (counted from 1) asked for in this thread while it
// lives, as Windows refuses one when it runs out of resources; 0 refuses none. Through a CBT
// hook, which Windows asks before it makes any window. Remembers the children it let be made.
class FailingChildCreation {
public:
    explicit FailingChildCreation(int failing);
    ~FailingChildCreation();
    FailingChildCreation(const FailingChildCreation&) = delete;
    FailingChildCreation& operator=(const FailingChildCreation&) = delete;

    // How many child windows were asked for, the refused one included.
    [[nodiscard]] int Asked() const { return asked_; }
    [[nodiscard]] const std::vector<HWND>& Made() const { return made_; }

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam);
    static inline FailingChildCreation* current_ = nullptr;

    HHOOK hook_;
    int failing_;
    int asked_ = 0;
    std::vector<HWND> made_;
};

// A key pressed in a window, through the dialog manager of the window's top-level window, with
// Shift held or not.
bool PressThroughDialogManager(HWND top, UINT key, bool shift = false);

// The id of the menu command with a caption, searched through the bar and its menus; 0 if none.
UINT MenuCommand(HMENU menu, std::u16string_view caption);

// The columns a control's dark pixels take in its top `rows` rows as it paints itself
// (WM_PRINTCLIENT) on white: first and one past the last; {0, 0} when it has none.
std::pair<int, int> InkColumns(HWND control, int rows);
// The same for a text drawn on one line by DrawTextW in a font, unclipped.
std::pair<int, int> TextInkColumns(HFONT font, std::wstring_view text);

// The user's decimal separator, as the locale settings give it.
std::u16string LocaleDecimalSeparator();

} // namespace velmuran::win32::testing
