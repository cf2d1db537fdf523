#include "win32/windows/app_icon.hpp"

#include "win32/resources/resource_ids.h"

namespace velmuran::win32 {

AppIcon LoadAppIcon(int size)
{
    // Windows picks the picture nearest the size from the icon file and scales only that one.
    HANDLE icon = LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(VELMURAN_IDI_APP), IMAGE_ICON, size, size, 0);
    if (!icon)
        icon = LoadImageW(nullptr, IDI_APPLICATION, IMAGE_ICON, size, size, 0);
    return AppIcon(static_cast<HICON>(icon));
}

} // namespace velmuran::win32
