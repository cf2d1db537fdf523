#pragma once

#include "core/sysinfo/registry.hpp"
#include "core/sysinfo/sys_info.hpp"

#include <string>

namespace velmuran {

// The machine-wide root key (HKEY_LOCAL_MACHINE), under a name of its own so that it never meets
// the macro <windows.h> defines for it.
inline constexpr KeyHandle LocalMachineKey = 0x80000002;

// Finds files by path, as the system does.
class FileFinder {
public:
    virtual ~FileFinder() = default;
    // The name of the first file that matches path, or empty text when there is none.
    [[nodiscard]] virtual std::u16string FindFile(const std::u16string& path) = 0;
};

// The system information program as the machine-wide registry names it: its full path first,
// else the folder that holds it. Looked up afresh at each Locate.
class RegistryLocator final : public SysInfoLocator {
public:
    RegistryLocator(Registry& registry, FileFinder& files) : registry_(registry), files_(files) {}

    // The program entry as it stands, else the folder entry's program when its file exists.
    // Throws std::out_of_range for a value of zero bytes (from GetKeyValue).
    [[nodiscard]] std::optional<std::u16string> Locate() override;

private:
    Registry& registry_;
    FileFinder& files_;
};

// Opens KeyName below KeyRoot, reads the value SubKeyRef into KeyVal as text and closes the key.
// True when a value was read. A text value (type 1) is taken as it is, a number (type 4) is
// appended to KeyVal's incoming text as hexadecimal digits and turned into decimal text; any
// other type leaves KeyVal alone. On failure KeyVal is emptied and the result is false.
// Throws std::out_of_range for a value of zero bytes: there is no last character to trim.
bool GetKeyValue(Registry& registry, KeyHandle KeyRoot, const std::u16string& KeyName, const std::u16string& SubKeyRef,
                 std::u16string& KeyVal);

} // namespace velmuran
