#pragma once

#include "core/sysinfo/registry_locator.hpp"

#include <string>

namespace velmuran::win32 {

// Finds files through the Windows API. Wildcards are allowed in the file name part; folders do
// not match.
class WindowsFileFinder final : public FileFinder {
public:
    [[nodiscard]] std::u16string FindFile(const std::u16string& path) override;
};

} // namespace velmuran::win32
