#include "win32/windows/app_icon.hpp"

#include "win32/resources/resource_ids.h"

namespace velmuran::win32 {

AppIcon LoadAppIcon(int size)
{
    // Windows picks the picture nearest the size from the icon file and scales only that one.
    if (HANDLE own =
            LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(VELMURAN_IDI_APP), IMAGE_ICON, size, size, 0))
        return AppIcon(static_cast<HICON>(own), IconRelease{true});
    // The system's icons load only as shared ones.
    HANDLE shared = LoadImageW(nullptr, IDI_APPLICATION, IMAGE_ICON, size, size, LR_SHARED);
    return AppIcon(static_cast<HICON>(shared), IconRelease{false});
}

} // namespace velmuran::win32
