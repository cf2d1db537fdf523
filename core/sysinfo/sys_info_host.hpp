#pragma once

#include <functional>
#include <string>

namespace velmuran {

// What the launcher needs from the host besides the registry.
class SysInfoHost {
public:
    virtual ~SysInfoHost() = default;

    // The name of the first file that matches path, or empty text when there is none.
    [[nodiscard]] virtual std::u16string FindFile(const std::u16string& path) = 0;

    // Starts the program at path directly (never through a shell) in a normal window that takes
    // the focus, without waiting for it. False when it could not be started.
    [[nodiscard]] virtual bool LaunchProgram(const std::u16string& path) = 0;

    // A modal message box with an OK button, titled with the application title.
    virtual void ShowMessage(const std::u16string& prompt) = 0;
};

// Hosts take the message box from the window that owns the button.
using ShowMessageFunction = std::function<void(const std::u16string& prompt)>;

} // namespace velmuran
