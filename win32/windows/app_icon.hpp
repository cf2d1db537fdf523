#pragma once

#include <memory>
#include <type_traits>

#include <windows.h>

namespace velmuran::win32 {

// The program's icon as a window holds it: destroyed with its holder when it was loaded from the
// program's resources, left alone when it is the system's shared icon, which belongs to the
// system and must never be destroyed.
struct IconRelease {
    bool owned = true;
    void operator()(HICON icon) const
    {
        if (owned)
            DestroyIcon(icon);
    }
};
using AppIcon = std::unique_ptr<std::remove_pointer_t<HICON>, IconRelease>;

// The program's icon drawn for a square of `size` pixels, from the program's own resources; a
// program without them (the window tests) gets the system's application icon.
AppIcon LoadAppIcon(int size);

} // namespace velmuran::win32
