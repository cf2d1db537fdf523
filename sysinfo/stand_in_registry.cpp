#include "stand_in_registry.hpp"

#include "sys_info.hpp"
#include "sys_info_keys.hpp"
#include "windows_1252.hpp"

namespace velmuran {

MemoryRegistry StandInRegistry(const std::u16string& programPath)
{
    MemoryRegistry registry;
    if (!programPath.empty()) {
        // Stored as a text value with its terminating zero, as the registry stores texts.
        registry.SetValue(HKEY_LOCAL_MACHINE, TextToWindows1252(SysInfoProgramKey),
                          TextToWindows1252(SysInfoProgramValue),
                          {RegistryText, TextToWindows1252(programPath) + '\0'});
    }
    return registry;
}

} // namespace velmuran
