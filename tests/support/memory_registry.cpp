/*
 * Keeps keys in a map from root and folded path to their values, and open handles in a second map
 * that leads back to those keys. A caller opens a key, queries values through the handle and
 * closes it; a handle that is not open gives RegistryInvalidHandle. Names are folded on storing
 * and on lookup alike, so both sides must go through the same function.
 */
#include "tests/support/memory_registry.hpp"

#include "tests/support/windows_1252.hpp"

#include <algorithm>

namespace velmuran {
namespace {

// Bytes from 0x80 up stay as they are, so Ä and ä in a name remain different.
std::string folded(std::string_view name)
{
    std::string result(name);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return result;
}

} // namespace

void MemoryRegistry::AddKey(KeyHandle root, std::string_view path) { keys_.try_emplace({root, folded(path)}); }

void MemoryRegistry::SetValue(KeyHandle root, std::string_view path, std::string_view name, Value value)
{
    keys_[{root, folded(path)}].insert_or_assign(folded(name), std::move(value));
}

RegistryStatus MemoryRegistry::OpenKey(KeyHandle root, const std::string& subKey, std::uint32_t /*options*/,
                                       std::uint32_t /*access*/, KeyHandle& key)
{
    const auto found = keys_.find({root, folded(subKey)});
    if (found == keys_.end())
        return RegistryNotFound;
    // Handles count up and are not reused, so opening one key twice gives two handles that are
    // closed separately.
    key = nextHandle_++;
    open_.emplace(key, found->first);
    return RegistrySuccess;
}

RegistryStatus MemoryRegistry::QueryValue(KeyHandle key, const std::string& valueName, std::uint32_t& type,
                                          unsigned char* data, std::uint32_t& size)
{
    const auto opened = open_.find(key);
    if (opened == open_.end())
        return RegistryInvalidHandle;
    // at() finds the key because OpenKey stores just ids present in keys_, and no key is ever
    // removed.
    const auto& values = keys_.at(opened->second);
    const auto found = values.find(folded(valueName));
    if (found == values.end())
        return RegistryNotFound;

    const Value& value = found->second;
    type = value.type;
    const bool fits = value.bytes.size() <= size;
    // Set even when the buffer is too small: a 5-byte value asked for with size 3 returns
    // RegistryMoreData, size 5 and untouched data, so the caller can retry with enough room.
    size = static_cast<std::uint32_t>(value.bytes.size());
    if (!fits)
        return RegistryMoreData;
    std::copy(value.bytes.begin(), value.bytes.end(), data);
    return RegistrySuccess;
}

RegistryStatus MemoryRegistry::CloseKey(KeyHandle key)
{
    return open_.erase(key) == 1 ? RegistrySuccess : RegistryInvalidHandle;
}

std::string MemoryRegistry::ToAnsi(std::u16string_view text) const { return TextToWindows1252(text); }

std::u16string MemoryRegistry::FromAnsi(std::string_view bytes) const { return Windows1252ToText(bytes); }

} // namespace velmuran
