// What Windows reads from the program file itself: the version resource, the icon sizes and the
// manifest's settings, printed one fact per line.
#pragma once
#include <string>

namespace velmuran_e2e {

bool PrintResources(const std::wstring& program);
// The pictures of an .ico file, as PrintResources prints the program's icon.
bool PrintIconFile(const std::wstring& file);

} // namespace velmuran_e2e
