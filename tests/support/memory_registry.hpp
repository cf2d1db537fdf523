#pragma once

#include "core/sysinfo/registry.hpp"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace velmuran {

// A registry held in memory that speaks Windows-1252: what stands in where the system has no
// registry. Key paths and value names are compared without regard to ASCII case, as the real
// registry does; keys are opened directly below a root only.
class MemoryRegistry : public Registry {
public:
    struct Value {
        std::uint32_t type;
        std::string bytes;
    };

    // Creates the key, without values, unless it exists.
    void AddKey(KeyHandle root, std::string_view path);
    // Sets a value, creating its key.
    void SetValue(KeyHandle root, std::string_view path, std::string_view name, Value value);

    RegistryStatus OpenKey(KeyHandle root, const std::string& subKey, std::uint32_t options, std::uint32_t access,
                           KeyHandle& key) override;
    RegistryStatus QueryValue(KeyHandle key, const std::string& valueName, std::uint32_t& type, unsigned char* data,
                              std::uint32_t& size) override;
    RegistryStatus CloseKey(KeyHandle key) override;

    [[nodiscard]] std::string ToAnsi(std::u16string_view text) const override;
    [[nodiscard]] std::u16string FromAnsi(std::string_view bytes) const override;

private:
    using KeyId = std::pair<KeyHandle, std::string>; // root and folded path

    std::map<KeyId, std::map<std::string, Value>> keys_;
    std::map<KeyHandle, KeyId> open_;
    KeyHandle nextHandle_ = 1;
};

} // namespace velmuran
