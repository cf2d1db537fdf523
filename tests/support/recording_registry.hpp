#pragma once

#include "core/sysinfo/registry.hpp"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace velmuran::testing {

// Passes every call on to another registry and remembers what was asked, so tests can see which
// keys were opened, with which rights, and whether each one was closed again.
class RecordingRegistry : public Registry {
public:
    struct Open {
        KeyHandle root;
        std::string path;
        std::uint32_t options;
        std::uint32_t access;
    };

    explicit RecordingRegistry(Registry& inner) : inner_(inner) {}

    RegistryStatus OpenKey(KeyHandle root, const std::string& subKey, std::uint32_t options, std::uint32_t access,
                           KeyHandle& key) override
    {
        opens.push_back({root, subKey, options, access});
        const RegistryStatus status = inner_.OpenKey(root, subKey, options, access, key);
        if (status == RegistrySuccess)
            openHandles.insert(key);
        return status;
    }

    RegistryStatus QueryValue(KeyHandle key, const std::string& valueName, std::uint32_t& type, unsigned char* data,
                              std::uint32_t& size) override
    {
        queries.push_back(valueName);
        return inner_.QueryValue(key, valueName, type, data, size);
    }

    RegistryStatus CloseKey(KeyHandle key) override
    {
        if (openHandles.erase(key) == 0)
            strayCloses.push_back(key);
        return inner_.CloseKey(key);
    }

    [[nodiscard]] std::string ToAnsi(std::u16string_view text) const override { return inner_.ToAnsi(text); }
    [[nodiscard]] std::u16string FromAnsi(std::string_view bytes) const override { return inner_.FromAnsi(bytes); }

    [[nodiscard]] std::vector<std::string> OpenedPaths() const
    {
        std::vector<std::string> paths(opens.size());
        std::transform(opens.begin(), opens.end(), paths.begin(), [](const Open& open) { return open.path; });
        return paths;
    }

    std::vector<Open> opens;
    std::vector<std::string> queries;
    std::set<KeyHandle> openHandles;    // opened and not yet closed
    std::vector<KeyHandle> strayCloses; // closes of handles that were never opened

private:
    Registry& inner_;
};

} // namespace velmuran::testing
