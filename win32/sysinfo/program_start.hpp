#pragma once

#include <string>

namespace velmuran::win32 {

// Starts the program at path directly, never through a shell, in a normal window that takes the
// focus, without waiting for it. False when it could not be started.
[[nodiscard]] bool StartProgram(const std::u16string& path);

} // namespace velmuran::win32
