/*
 * Chooses at compile time which registry and host the program gets, so callers see only the two
 * interfaces and own what they receive.
 */
#include "system_sys_info.hpp"

#include <utility>

#ifdef _WIN32
#include "windows_registry.hpp"
#include "windows_sys_info_host.hpp"
#else
#include "program_finder.hpp"
#include "qt_sys_info_host.hpp"
#include "stand_in_registry.hpp"
#endif

namespace velmuran {

#ifdef _WIN32

std::unique_ptr<Registry> MakeSystemRegistry()
{
    return std::make_unique<WindowsRegistry>();
}

std::unique_ptr<SysInfoHost> MakeSystemHost(ShowMessageFunction showMessage)
{
    return std::make_unique<WindowsSysInfoHost>(std::move(showMessage));
}

#else

std::unique_ptr<Registry> MakeSystemRegistry()
{
    return std::make_unique<MemoryRegistry>(StandInRegistry(FindSysInfoProgram()));
}

std::unique_ptr<SysInfoHost> MakeSystemHost(ShowMessageFunction showMessage)
{
    return std::make_unique<QtSysInfoHost>(std::move(showMessage));
}

#endif

} // namespace velmuran
