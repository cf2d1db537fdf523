// Drives the real velmuran.exe in a process of its own, through its windows, as a user would.
//   velmuran_win32_e2e_driver PROGRAM STEP...   runs the program and the steps in order
//   velmuran_win32_e2e_driver --resources PROGRAM   prints the program file's version and icon sizes
//   velmuran_win32_e2e_driver --icon-file FILE.ico  prints the icon file's sizes the same way
// Steps, each printing what the user would see:
//   calculate      "&Berechnen" on the menu bar; "result: <message box text>", closed with OK
//   info           Hilfe > Info; "info: <dialog title> modal|not modal"
//   sysinfo MARK   "&System-Info..." in the dialog, MARK a file the started program leaves, or -;
//                  "sysinfo: started" when MARK appears, "sysinfo: message: <text>" per message box
//   ok | escape    closes the info dialog by its OK button or the Esc key; "info: closed"
//   end            Datei > Ende; "exit: <code>" once the process has ended
// The menus are driven by keyboard, as a user does: Alt and the caption's access key, then the
// item's access key or the arrow keys; the command's effect (a message box, the dialog, the end)
// shows that the right one ran. Wine answers no other process's questions about a menu.
// Anything that does not happen in time ends the run with a message and exit code 1.
#include "tests/win32/e2e/keys.hpp"
#include "tests/win32/e2e/resource_report.hpp"
#include "tests/win32/e2e/text_out.hpp"
#include "tests/win32/e2e/window_search.hpp"

#include <windows.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace velmuran_e2e {
namespace {

constexpr wchar_t MainTitle[] = L"Velmuran";
constexpr wchar_t InfoTitle[] = L"Velmuran-Info";
constexpr wchar_t MessageTitle[] = L"Velmuran";
constexpr wchar_t PopupMenuClass[] = L"#32768";
// A message box's text is the static control with this id.
constexpr int MessageTextId = 0xFFFF;

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The program in its own process; ended if still running when the run ends, so a failed run
// leaves nothing behind for the next one.
class ChildProcess {
public:
    explicit ChildProcess(const std::wstring& program)
    {
        std::wstring commandLine = L"\"" + program + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                            &info_))
            throw Failure("the program could not be started");
        CloseHandle(info_.hThread);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess()
    {
        if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT)
            TerminateProcess(info_.hProcess, 99);
        CloseHandle(info_.hProcess);
    }

    HANDLE Handle() const { return info_.hProcess; }
    DWORD Id() const { return info_.dwProcessId; }

private:
    PROCESS_INFORMATION info_{};
};

// Polls until probe() gives something, and gives that.
template <typename Probe>
auto WaitFor(const std::string& what, Probe probe)
{
    const ULONGLONG deadline = GetTickCount64() + 15000;
    for (;;) {
        if (const auto found = probe())
            return found;
        if (GetTickCount64() >= deadline)
            throw Failure("gave up waiting for " + what);
        Sleep(20);
    }
}

class Session {
public:
    explicit Session(const std::wstring& program)
        : process_(program), main_(WaitFor("the main window", [this] {
              return FindTopWindow(process_.Id(),
                                   [](HWND w) { return HasTitle(w, MainTitle) && !GetWindow(w, GW_OWNER); });
          }))
    {}

    void Calculate()
    {
        OpenMenu(L"&Berechnen");
        const HWND box = WaitForMessageBox();
        Print(L"result: " + DialogItemText(box, MessageTextId));
        CloseMessageBox(box);
        if (!IsWindowEnabled(main_))
            throw Failure("the main window takes no input after the message box");
    }

    void OpenInfo()
    {
        OpenMenu(L"&Hilfe");
        WaitForPopupMenu("Hilfe");
        // "Info" has no access key: it is the menu's last item, which Up reaches from the first.
        const HWND keys = InputTo(main_);
        PostKey(keys, VK_UP);
        PostKey(keys, VK_RETURN);
        info_ = WaitFor("the info dialog", [&] {
            return FindTopWindow(process_.Id(),
                                 [&](HWND w) { return HasTitle(w, InfoTitle) && GetWindow(w, GW_OWNER) == main_; });
        });
        // Shown is not yet ready: keys reach it once it holds the focus.
        InputTo(info_);
        Print(std::wstring(L"info: ") + InfoTitle + (IsWindowEnabled(main_) ? L" not modal" : L" modal"));
    }

    void PressSysInfo(const std::wstring& mark)
    {
        PostMessageW(InfoButton(L"&System-Info..."), BM_CLICK, 0, 0);
        // Whatever the press brings shows within a few seconds; a second message box would
        // come right after the first.
        int boxes = 0;
        bool started = false;
        ULONGLONG quietUntil = GetTickCount64() + 10000;
        while (GetTickCount64() < quietUntil) {
            if (!started && mark != L"-" && GetFileAttributesW(mark.c_str()) != INVALID_FILE_ATTRIBUTES) {
                started = true;
                Print(L"sysinfo: started");
                quietUntil = GetTickCount64() + 1000;
            }
            if (const HWND box = FindMessageBox()) {
                ++boxes;
                Print(L"sysinfo: message: " + DialogItemText(box, MessageTextId));
                CloseMessageBox(box);
                quietUntil = GetTickCount64() + 1000;
            }
            Sleep(20);
        }
        if (!started && boxes == 0)
            throw Failure("System-Info... neither started a program nor showed a message");
    }

    void CloseInfo(bool byEscape)
    {
        if (!info_)
            throw Failure("no info dialog to close");
        if (byEscape) {
            // The dialog manager turns it into Cancel.
            PostKey(InputTo(info_), VK_ESCAPE);
        } else {
            PostMessageW(InfoButton(L"&OK"), BM_CLICK, 0, 0);
        }
        WaitFor("the info dialog to close", [&] { return !IsWindow(info_) || !IsWindowVisible(info_); });
        WaitFor("the main window to take input again", [&] { return IsWindowEnabled(main_) != FALSE; });
        info_ = nullptr;
        Print(L"info: closed");
    }

    void End()
    {
        OpenMenu(L"&Datei");
        WaitForPopupMenu("Datei");
        PostKey(InputTo(main_), AccessKey(L"&Ende"));
        if (WaitForSingleObject(process_.Handle(), 10000) != WAIT_OBJECT_0)
            throw Failure("the program did not end after Datei > Ende");
        DWORD code = 0;
        GetExitCodeProcess(process_.Handle(), &code);
        Print(L"exit: " + std::to_wstring(code));
    }

private:
    // The key that a caption's ampersand marks, as the keyboard's virtual key.
    static UINT AccessKey(const std::wstring& caption)
    {
        for (size_t i = 0; i + 1 < caption.size(); ++i) {
            if (caption[i] != L'&')
                continue;
            if (caption[i + 1] != L'&')
                return LOBYTE(VkKeyScanW(caption[i + 1]));
            ++i; // "&&" is an ampersand shown
        }
        throw Failure("the caption has no access key");
    }

    // Where keys for top go, once top holds the input.
    HWND InputTo(HWND top) const
    {
        return WaitFor("the window to take keys", [&] { return InputTarget(top); });
    }

    // The menu bar's item with this caption, by Alt and its access key.
    void OpenMenu(const std::wstring& caption) { PostKey(InputTo(main_), AccessKey(caption), true); }

    void WaitForPopupMenu(const char* name) const
    {
        WaitFor(std::string("the menu ") + name + " to open",
                [&] { return FindTopWindow(process_.Id(), [](HWND w) { return HasClass(w, PopupMenuClass); }); });
    }

    HWND FindMessageBox() const
    {
        return FindTopWindow(process_.Id(), [](HWND w) { return HasClass(w, L"#32770") && HasTitle(w, MessageTitle); });
    }

    HWND WaitForMessageBox() const
    {
        return WaitFor("a message box", [&] { return FindMessageBox(); });
    }

    static void CloseMessageBox(HWND box)
    {
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        WaitFor("the message box to close", [&] { return !IsWindow(box); });
    }

    HWND InfoButton(const std::wstring& caption) const
    {
        if (!info_)
            throw Failure("the info dialog is not open");
        if (const HWND button =
                FindChild(info_, [&](HWND w) { return HasClass(w, L"Button") && HasTitle(w, caption); }))
            return button;
        throw Failure("the info dialog has no such button");
    }

    ChildProcess process_;
    HWND main_ = nullptr;
    HWND info_ = nullptr;
};

int Run(const std::vector<std::wstring>& args)
{
    if (args.size() == 2 && args[0] == L"--resources")
        return PrintResources(args[1]) ? 0 : 1;
    if (args.size() == 2 && args[0] == L"--icon-file")
        return PrintIconFile(args[1]) ? 0 : 1;
    if (args.size() < 2)
        throw Failure("usage: velmuran_win32_e2e_driver PROGRAM STEP... | --resources PROGRAM | --icon-file FILE.ico");
    Session session(args[0]);
    for (size_t i = 1; i < args.size(); ++i) {
        const std::wstring& step = args[i];
        if (step == L"calculate")
            session.Calculate();
        else if (step == L"info")
            session.OpenInfo();
        else if (step == L"sysinfo" && i + 1 < args.size())
            session.PressSysInfo(args[++i]);
        else if (step == L"ok" || step == L"escape")
            session.CloseInfo(step == L"escape");
        else if (step == L"end")
            session.End();
        else
            throw Failure("unknown step");
    }
    return 0;
}

} // namespace
} // namespace velmuran_e2e

int wmain(int argc, wchar_t** argv)
{
    try {
        return velmuran_e2e::Run(std::vector<std::wstring>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        velmuran_e2e::PrintError(e.what());
        return 1;
    }
}
