# fast_float (exact decimal to double) and fmt (exact fixed formatting), header-only from
# Debian's libfast-float-dev and libfmt-dev, for every build: the host, MinGW-w64 and Emscripten.
#
# Cross toolchains confine find_* to their own root, and /usr/include as an include folder would
# put the host's C library in front of theirs. So the two folders are found in the host's
# /usr/include and copied into the build tree, and only that copy is on the include path.
find_path(VELMURAN_FAST_FLOAT_INCLUDE_DIR fast_float/fast_float.h PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH)
find_path(VELMURAN_FMT_INCLUDE_DIR fmt/format.h PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH)
if(NOT VELMURAN_FAST_FLOAT_INCLUDE_DIR OR NOT VELMURAN_FMT_INCLUDE_DIR)
    message(FATAL_ERROR "fast_float or fmt is missing: install Debian's libfast-float-dev and libfmt-dev")
endif()
set(velmuran_header_copy ${CMAKE_BINARY_DIR}/velmuran-headers)
file(COPY ${VELMURAN_FAST_FLOAT_INCLUDE_DIR}/fast_float ${VELMURAN_FMT_INCLUDE_DIR}/fmt
    DESTINATION ${velmuran_header_copy})

add_library(velmuran_fast_float INTERFACE)
target_include_directories(velmuran_fast_float SYSTEM INTERFACE ${velmuran_header_copy})

# Header-only, so there is nothing to link and em++ and MinGW take it as it is. Without a
# thousands separator from std::locale: the figures never ask for one, and <locale> would bring
# all of libc++'s facets into the web module.
add_library(velmuran_fmt INTERFACE)
target_include_directories(velmuran_fmt SYSTEM INTERFACE ${velmuran_header_copy})
target_compile_definitions(velmuran_fmt INTERFACE FMT_HEADER_ONLY FMT_STATIC_THOUSANDS_SEPARATOR=0)
