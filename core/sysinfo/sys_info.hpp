#pragma once

#include "core/sysinfo/registry.hpp"
#include "core/sysinfo/sys_info_host.hpp"

#include <string>
#include <string_view>

namespace velmuran {

// The machine-wide root key. Named as the registry calls it, so a translation unit that also
// needs <windows.h> (which defines this name as a macro) must include that after this header.
inline constexpr KeyHandle HKEY_LOCAL_MACHINE = 0x80000002;

// The one message of the "System-Info..." button, whichever way the program is looked for.
inline constexpr std::u16string_view SysInfoUnavailable = u"System-Informationen sind augenblicklich nicht verfügbar.";

// The action of "System-Info...": starts the system information program that the machine-wide
// registry names, or shows the one message that it is not available. Never throws except from
// ShowMessage; the message is shown at most once.
void StartSysInfo(Registry& registry, SysInfoHost& host);

// Opens KeyName below KeyRoot, reads the value SubKeyRef into KeyVal as text and closes the key.
// True when a value was read. A text value (type 1) is taken as it is, a number (type 4) is
// appended to KeyVal's incoming text as hexadecimal digits and turned into decimal text; any
// other type leaves KeyVal alone. On failure KeyVal is emptied and the result is false.
// Throws std::out_of_range for a value of zero bytes: there is no last character to trim.
bool GetKeyValue(Registry& registry, KeyHandle KeyRoot, const std::u16string& KeyName,
                 const std::u16string& SubKeyRef, std::u16string& KeyVal);

} // namespace velmuran
