#include "core/sysinfo/registry_locator.hpp"

#include "core/numbers/number_format.hpp"
#include "core/numbers/number_reading.hpp"
#include "core/sysinfo/sys_info_keys.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace velmuran {
namespace {

// Read-only access (KEY_READ): asking for more is refused to ordinary users on machine-wide keys.
constexpr std::uint32_t ReadAccess = 0x20019;
constexpr std::uint32_t BufferSize = 1024;

// Closes an opened key however GetKeyValue is left, including by an exception.
class OpenedKey {
public:
    OpenedKey(Registry& registry, KeyHandle key) : registry_(registry), key_(key) {}
    ~OpenedKey() { registry_.CloseKey(key_); }
    OpenedKey(const OpenedKey&) = delete;
    OpenedKey& operator=(const OpenedKey&) = delete;

private:
    Registry& registry_;
    KeyHandle key_;
};

bool failed(std::u16string& KeyVal)
{
    KeyVal.clear();
    return false;
}

// The value's bytes without a closing zero byte (a text's terminator). Cut as bytes, before they
// become text: in a multi-byte code page one character may take several bytes, so a count of
// bytes is no count of characters. A value of zero bytes has no last byte to look at.
std::string_view trimmed(std::string_view bytes)
{
    if (bytes.empty())
        throw std::out_of_range("registry value has no last byte to trim");
    return bytes.back() == '\0' ? bytes.substr(0, bytes.size() - 1) : bytes;
}

// Each byte as two hexadecimal digits, last byte first: a little-endian number, most
// significant byte first.
std::u16string hexFromLast(std::string_view bytes)
{
    constexpr char16_t digits[] = u"0123456789ABCDEF";
    std::u16string hex;
    // By index: clang 14 cannot compile a reverse view over libstdc++ 12's ranges.
    for (std::size_t i = bytes.size(); i > 0; --i) {
        const auto b = static_cast<unsigned char>(bytes[i - 1]);
        hex += digits[b >> 4U];
        hex += digits[b & 0xFU];
    }
    return hex;
}

} // namespace

std::optional<std::u16string> RegistryLocator::Locate()
{
    std::u16string path;
    if (GetKeyValue(registry_, LocalMachineKey, SysInfoProgramKey, SysInfoProgramValue, path))
        return path;
    if (!GetKeyValue(registry_, LocalMachineKey, SysInfoFolderKey, SysInfoFolderValue, path))
        return std::nullopt;
    // The folder value comes without a trailing backslash; none is added or removed.
    path += SysInfoProgramFile;
    if (files_.FindFile(path).empty())
        return std::nullopt;
    return path;
}

bool GetKeyValue(Registry& registry, KeyHandle KeyRoot, const std::u16string& KeyName, const std::u16string& SubKeyRef,
                 std::u16string& KeyVal)
{
    // Open the key.
    KeyHandle hKey = 0;
    if (registry.OpenKey(KeyRoot, registry.ToAnsi(KeyName), 0, ReadAccess, hKey) != RegistrySuccess)
        return failed(KeyVal);
    const OpenedKey closeOnReturn(registry, hKey);

    // Query the value into a zeroed buffer; one longer than the buffer fails.
    std::array<unsigned char, BufferSize> buffer{};
    std::uint32_t size = BufferSize;
    std::uint32_t type = 0;
    if (registry.QueryValue(hKey, registry.ToAnsi(SubKeyRef), type, buffer.data(), size) != RegistrySuccess
        || size > BufferSize)
        return failed(KeyVal);

    // The value's bytes, cut to its size, then as text or as a number as its type asks.
    const std::string_view value = trimmed(std::string_view(reinterpret_cast<const char*>(buffer.data()), size));
    switch (type) {
    case RegistryText:
        KeyVal = registry.FromAnsi(value);
        break;
    case RegistryNumber:
        KeyVal += hexFromLast(value);
        KeyVal = FormatNumber(ReadNumber(u"&h" + KeyVal));
        break;
    default:
        break;
    }
    return true;
}

} // namespace velmuran
