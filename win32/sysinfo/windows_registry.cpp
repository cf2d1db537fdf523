/*
 * Passes registry calls and ANSI text conversions to the Windows API. Key handles travel as plain
 * numbers that toHkey turns back into an HKEY for each call; a key from OpenKey stays open until
 * it is given to CloseKey. Registry calls return the Windows status, the conversions throw.
 */
#include "win32/sysinfo/windows_registry.hpp"

#include "win32/text.hpp"

#include <cstdint>
#include <stdexcept>

#include <windows.h>

namespace velmuran::win32 {
namespace {

// Predefined roots are given as their 32-bit values (0x80000002); Windows sign-extends them in a
// 64-bit handle. Opened keys are kept as the handle's own bits.
HKEY toHkey(KeyHandle key)
{
    // In a 64-bit build 0x80000002 becomes 0xFFFFFFFF80000002; the cast through the signed LONG
    // fills the upper half.
    if (key >= 0x80000000u && key <= 0xFFFFFFFFu)
        return reinterpret_cast<HKEY>(static_cast<LONG_PTR>(static_cast<LONG>(static_cast<std::uint32_t>(key))));
    return reinterpret_cast<HKEY>(key);
}

// The conversion functions take an int length and read -1 as zero-terminated, so a size that would
// wrap to a negative number is refused.
int checkedLength(std::size_t size)
{
    if (size > 0x7FFFFFFF)
        throw std::runtime_error("text too long to convert");
    return static_cast<int>(size);
}

} // namespace

RegistryStatus WindowsRegistry::OpenKey(KeyHandle root, const std::string& subKey, std::uint32_t options,
                                        std::uint32_t access, KeyHandle& key)
{
    HKEY opened = nullptr;
    const LSTATUS status = RegOpenKeyExA(toHkey(root), subKey.c_str(), options, access, &opened);
    if (status == ERROR_SUCCESS)
        key = reinterpret_cast<KeyHandle>(opened);
    return status;
}

// size goes in as the room in data and comes back as the API reports it, also on failure: after
// ERROR_MORE_DATA it is the size needed.
RegistryStatus WindowsRegistry::QueryValue(KeyHandle key, const std::string& valueName, std::uint32_t& type,
                                           unsigned char* data, std::uint32_t& size)
{
    DWORD valueType = 0;
    DWORD valueSize = size;
    const LSTATUS status = RegQueryValueExA(toHkey(key), valueName.c_str(), nullptr, &valueType, data, &valueSize);
    type = valueType;
    size = valueSize;
    return status;
}

RegistryStatus WindowsRegistry::CloseKey(KeyHandle key) { return RegCloseKey(toHkey(key)); }

std::string WindowsRegistry::ToAnsi(std::u16string_view text) const
{
    // The API treats length 0 as an error, so empty text is answered here.
    if (text.empty())
        return {};
    const std::wstring wide = Wide(text);
    const int length = checkedLength(text.size());
    // This call only measures. With an explicit length no terminating zero is counted, so the
    // string holds just the converted bytes.
    const int size = WideCharToMultiByte(CP_ACP, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        throw std::runtime_error("text not convertible to the ANSI code page");
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), length, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

std::u16string WindowsRegistry::FromAnsi(std::string_view bytes) const
{
    if (bytes.empty())
        return {};
    const int length = checkedLength(bytes.size());
    const int size = MultiByteToWideChar(CP_ACP, 0, bytes.data(), length, nullptr, 0);
    if (size <= 0)
        throw std::runtime_error("bytes not convertible from the ANSI code page");
    std::wstring text(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_ACP, 0, bytes.data(), length, text.data(), size);
    return FromWide(text);
}

} // namespace velmuran::win32
