#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmuran {

// A key handle as the registry functions pass it around: a predefined root (such as
// 0x80000002 for the machine-wide keys) or a key opened by OpenKey.
using KeyHandle = std::uintptr_t;

// What the registry functions return: 0 for success, otherwise a Windows error code.
using RegistryStatus = std::int32_t;

inline constexpr RegistryStatus RegistrySuccess = 0;       // ERROR_SUCCESS
inline constexpr RegistryStatus RegistryNotFound = 2;      // ERROR_FILE_NOT_FOUND
inline constexpr RegistryStatus RegistryInvalidHandle = 6; // ERROR_INVALID_HANDLE
inline constexpr RegistryStatus RegistryMoreData = 234;    // ERROR_MORE_DATA

// Value types the launcher tells apart.
inline constexpr std::uint32_t RegistryText = 1;   // REG_SZ
inline constexpr std::uint32_t RegistryNumber = 4; // REG_DWORD, little-endian

// The three registry functions the launcher needs, in their ANSI forms, plus the code page
// those forms speak. Windows implements it over the real registry; elsewhere something stands in.
class Registry {
public:
    virtual ~Registry() = default;

    // RegOpenKeyExA: opens subKey below root; on success key receives the new handle.
    virtual RegistryStatus OpenKey(KeyHandle root, const std::string& subKey, std::uint32_t options,
                                   std::uint32_t access, KeyHandle& key) = 0;

    // RegQueryValueExA: size holds the buffer's size in bytes going in and the value's size coming
    // out. A value that does not fit writes nothing and returns RegistryMoreData.
    virtual RegistryStatus QueryValue(KeyHandle key, const std::string& valueName, std::uint32_t& type,
                                      unsigned char* data, std::uint32_t& size) = 0;

    // RegCloseKey.
    virtual RegistryStatus CloseKey(KeyHandle key) = 0;

    // The ANSI code page of the functions above, to and from the program's UTF-16 text.
    [[nodiscard]] virtual std::string ToAnsi(std::u16string_view text) const = 0;
    [[nodiscard]] virtual std::u16string FromAnsi(std::string_view bytes) const = 0;
};

} // namespace velmuran
