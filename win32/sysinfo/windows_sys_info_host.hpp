#pragma once

#include "core/sysinfo/sys_info_host.hpp"

#include <string>

namespace velmuran {

// Finds files and starts programs through the Windows API; the message box comes from the caller.
class WindowsSysInfoHost : public SysInfoHost {
public:
    explicit WindowsSysInfoHost(ShowMessageFunction showMessage);

    // Wildcards are allowed in the file name part; folders do not match.
    [[nodiscard]] std::u16string FindFile(const std::u16string& path) override;
    [[nodiscard]] bool LaunchProgram(const std::u16string& path) override;
    void ShowMessage(const std::u16string& prompt) override;

private:
    ShowMessageFunction showMessage_;
};

} // namespace velmuran
