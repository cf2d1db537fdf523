#include "core/sysinfo/sys_info.hpp"

#include <exception>

namespace velmuran {

void StartSysInfo(SysInfoLocator& locator, SysInfoHost& host)
{
    bool started = false;
    try {
        if (const auto path = locator.Locate())
            started = host.LaunchProgram(*path);
    } catch (const std::exception&) {
        // Any failure on the way, a zero-byte registry value included, ends in the one message.
    }
    if (!started)
        host.ShowMessage(std::u16string(SysInfoUnavailable));
}

} // namespace velmuran
