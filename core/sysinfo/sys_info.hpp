#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmuran {

// The one message of the "System-Info..." button, whichever way the program is looked for.
inline constexpr std::u16string_view SysInfoUnavailable = u"System-Informationen sind augenblicklich nicht verfügbar.";

// Where a platform keeps its system information program.
class SysInfoLocator {
public:
    virtual ~SysInfoLocator() = default;
    // The program's full path as found, or nothing when there is none. May throw: any failure
    // on the way means there is no program to start.
    [[nodiscard]] virtual std::optional<std::u16string> Locate() = 0;
};

// Where no program can be started at all (a web page): there is never one.
class NoSysInfoLocator final : public SysInfoLocator {
public:
    [[nodiscard]] std::optional<std::u16string> Locate() override { return std::nullopt; }
};

// What starting the program needs from the window that asks for it.
class SysInfoHost {
public:
    virtual ~SysInfoHost() = default;

    // Starts the program at path directly (never through a shell) in a normal window that takes
    // the focus, without waiting for it. False when it could not be started.
    [[nodiscard]] virtual bool LaunchProgram(const std::u16string& path) = 0;

    // A modal message box with an OK button, titled with the application title.
    virtual void ShowMessage(const std::u16string& prompt) = 0;
};

// The action of "System-Info...": starts what the locator finds, or shows the one message that the
// program is not available, when it finds nothing, fails, or what it found does not start. Never throws except from
// ShowMessage; the message is shown at most once.
void StartSysInfo(SysInfoLocator& locator, SysInfoHost& host);

} // namespace velmuran
