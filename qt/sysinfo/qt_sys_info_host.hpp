#pragma once

#include "sys_info_host.hpp"

#include <string>

namespace velmuran {

// Finds files and starts programs through Qt; the message box comes from the caller.
class QtSysInfoHost : public SysInfoHost {
public:
    explicit QtSysInfoHost(ShowMessageFunction showMessage);

    // Wildcards * and ? are allowed in the file name part; names compare with case, as the
    // file system does here. Folders do not match.
    [[nodiscard]] std::u16string FindFile(const std::u16string& path) override;
    [[nodiscard]] bool LaunchProgram(const std::u16string& path) override;
    void ShowMessage(const std::u16string& prompt) override;

private:
    ShowMessageFunction showMessage_;
};

} // namespace velmuran
