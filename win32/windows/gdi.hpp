#pragma once

#include <memory>
#include <type_traits>

#include <windows.h>

// Owning handles for the GDI objects the windows make.
namespace velmuran::win32 {

struct GdiObjectDeleter {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
using UniqueFont = std::unique_ptr<std::remove_pointer_t<HFONT>, GdiObjectDeleter>;

} // namespace velmuran::win32
