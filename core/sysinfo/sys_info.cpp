#include "core/sysinfo/sys_info.hpp"

#include "core/numbers/number_format.hpp"
#include "core/numbers/number_reading.hpp"
#include "core/sysinfo/sys_info_keys.hpp"

#include <array>
#include <cstdint>
#include <exception>
#include <stdexcept>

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

// The value's last character is dropped when it is the zero character (a text's terminator).
// Position size counts from 1; a value of zero bytes has no such character.
std::u16string trimmed(const std::u16string& text, std::uint32_t size)
{
    if (size == 0 || size > text.size())
        throw std::out_of_range("registry value has no character at its size");
    return text.substr(0, text[size - 1] == u'\0' ? size - 1 : size);
}

// Each character's ANSI byte as two hexadecimal digits, last character first: the bytes of a
// little-endian number, most significant first.
std::u16string hexFromLast(const Registry& registry, const std::u16string& text)
{
    constexpr char16_t digits[] = u"0123456789ABCDEF";
    std::u16string hex;
    for (std::size_t i = text.size(); i-- > 0;) {
        for (const char byte : registry.ToAnsi(std::u16string_view(text).substr(i, 1))) {
            const auto b = static_cast<unsigned char>(byte);
            hex += digits[b >> 4];
            hex += digits[b & 0xF];
        }
    }
    return hex;
}

// Steps of the button up to the start of the program; false or an exception means the message.
bool startFromRegistry(Registry& registry, SysInfoHost& host)
{
    std::u16string path;
    if (!GetKeyValue(registry, HKEY_LOCAL_MACHINE, SysInfoProgramKey, SysInfoProgramValue, path)) {
        if (!GetKeyValue(registry, HKEY_LOCAL_MACHINE, SysInfoFolderKey, SysInfoFolderValue, path))
            return false;
        // The folder value comes without a trailing backslash; none is added or removed.
        if (host.FindFile(path + SysInfoProgramFile).empty())
            return false;
        path += SysInfoProgramFile;
    }
    return host.LaunchProgram(path);
}

} // namespace

void StartSysInfo(Registry& registry, SysInfoHost& host)
{
    bool started = false;
    try {
        started = startFromRegistry(registry, host);
    } catch (const std::exception&) {
        // Any failure on the way, a zero-byte value included, ends in the one message below.
    }
    if (!started)
        host.ShowMessage(std::u16string(SysInfoUnavailable));
}

bool GetKeyValue(Registry& registry, KeyHandle KeyRoot, const std::u16string& KeyName,
                 const std::u16string& SubKeyRef, std::u16string& KeyVal)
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

    // The whole buffer as text, cut to the value's size.
    const std::u16string tmpVal = trimmed(
        registry.FromAnsi(std::string_view(reinterpret_cast<const char*>(buffer.data()), buffer.size())), size);

    // Keep it as its type asks.
    switch (type) {
    case RegistryText:
        KeyVal = tmpVal;
        break;
    case RegistryNumber:
        KeyVal += hexFromLast(registry, tmpVal);
        KeyVal = FormatNumber(ReadNumber(u"&h" + KeyVal));
        break;
    default:
        break;
    }
    return true;
}

} // namespace velmuran
