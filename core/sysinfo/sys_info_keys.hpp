#pragma once

namespace velmuran {

// Where the machine-wide registry names the system information program: its full path first,
// else the folder that holds it.
inline constexpr char16_t SysInfoProgramKey[] = u"SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr char16_t SysInfoProgramValue[] = u"PATH";
inline constexpr char16_t SysInfoFolderKey[] = u"SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr char16_t SysInfoFolderValue[] = u"MSINFO";
inline constexpr char16_t SysInfoProgramFile[] = u"\\MSINFO32.EXE";

} // namespace velmuran
