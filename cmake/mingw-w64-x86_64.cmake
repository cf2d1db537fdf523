# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix).
# The runtime is linked in statically, so the programs run without any DLL of the compiler.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VELMURAN_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VELMURAN_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VELMURAN_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${VELMURAN_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${VELMURAN_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Tests run under Wine where it is installed; the caller provides its prefix and settings.
find_program(VELMURAN_WINE NAMES wine wine64)
if(VELMURAN_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${VELMURAN_WINE})
endif()
