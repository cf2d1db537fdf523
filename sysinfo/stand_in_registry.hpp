#pragma once

#include "memory_registry.hpp"

#include <string>

namespace velmuran {

// For systems without a registry: holds only the full path of the system information program,
// where the launcher looks first, and no other key. With no program (empty text) it holds nothing,
// so the launcher shows its message.
MemoryRegistry StandInRegistry(const std::u16string& programPath);

} // namespace velmuran
