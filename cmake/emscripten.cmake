# Toolchain of the web builds (presets web and web-test): Debian's Emscripten package.
set(VELMURAN_EMSCRIPTEN_PLATFORM /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
if(NOT EXISTS ${VELMURAN_EMSCRIPTEN_PLATFORM})
    message(FATAL_ERROR "No ${VELMURAN_EMSCRIPTEN_PLATFORM}: install Debian's emscripten package")
endif()
include(${VELMURAN_EMSCRIPTEN_PLATFORM})

# em++ links through a JavaScript optimiser run in node that needs Debian's acorn; a node from
# elsewhere (nodesource's, say) does not look in /usr/share/nodejs. Every link is told where.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
