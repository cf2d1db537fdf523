#pragma once

#include <memory>
#include <type_traits>

#include <windows.h>

namespace velmuran::win32 {

struct IconDeleter {
    void operator()(HICON icon) const { DestroyIcon(icon); }
};
using UniqueIcon = std::unique_ptr<std::remove_pointer_t<HICON>, IconDeleter>;

// The program's icon drawn for a square of `size` pixels, from the program's own resources; a
// program without them (the window tests) gets the system's application icon.
UniqueIcon LoadAppIcon(int size);

} // namespace velmuran::win32
