/*
 * Searches for a path with FindFirstFileW and returns the bare name, without its folder, of the
 * first match that is not a directory, or an empty string when there is none.
 */
#include "win32/sysinfo/windows_file_finder.hpp"

#include "win32/text.hpp"

#include <windows.h>

namespace velmuran::win32 {

std::u16string WindowsFileFinder::FindFile(const std::u16string& path)
{
    if (path.empty())
        return {};
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW(Wide(path).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return {};
    std::u16string name;
    do {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
            name = FromWide(found.cFileName);
            break;
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return name;
}

} // namespace velmuran::win32
