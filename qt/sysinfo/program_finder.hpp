#pragma once

#include <string>

namespace velmuran {

// The full path of the first graphical system information program on PATH, from a short list
// of the common ones, or empty text when none is installed.
std::u16string FindSysInfoProgram();

} // namespace velmuran
