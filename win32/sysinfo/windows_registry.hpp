#pragma once

#include "core/sysinfo/registry.hpp"

namespace velmuran::win32 {

// The real registry through its ANSI functions, with the system's ANSI code page.
class WindowsRegistry final : public Registry {
public:
    RegistryStatus OpenKey(KeyHandle root, const std::string& subKey, std::uint32_t options, std::uint32_t access,
                           KeyHandle& key) override;
    RegistryStatus QueryValue(KeyHandle key, const std::string& valueName, std::uint32_t& type, unsigned char* data,
                              std::uint32_t& size) override;
    RegistryStatus CloseKey(KeyHandle key) override;

    // Throw std::runtime_error when the system cannot convert the text.
    [[nodiscard]] std::string ToAnsi(std::u16string_view text) const override;
    [[nodiscard]] std::u16string FromAnsi(std::string_view bytes) const override;
};

} // namespace velmuran::win32
