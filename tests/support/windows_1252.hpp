#pragma once

#include <string>
#include <string_view>

namespace velmuran {

// The ANSI code page of a German or Western Windows, for registries that are not the real one.
// Every byte has a character, so bytes and characters correspond one to one.
std::u16string Windows1252ToText(std::string_view bytes);

// Characters the code page lacks become '?', as the system's own conversion does by default.
std::string TextToWindows1252(std::u16string_view text);

} // namespace velmuran
