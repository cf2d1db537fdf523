# Gives the module's two files names that carry their content hash (cmake -P, after linking), so
# that a page and its module always come from one build, whatever a cache keeps:
#   IN_DIR    where the linker wrote velmuran.js and velmuran.wasm
#   SITE_DIR  the site folder, which gets velmuran.<hash>.wasm and velmuran.<hash>.js
#   OUT       a CMake file setting VELMURAN_MODULE_JS and VELMURAN_MODULE_WASM to those names
# The loader names the .wasm, so its hash covers the .wasm's too.
file(SHA256 ${IN_DIR}/velmuran.wasm digest)
string(SUBSTRING ${digest} 0 16 digest)
set(wasm velmuran.${digest}.wasm)
file(READ ${IN_DIR}/velmuran.js loader)
string(FIND "${loader}" "\"velmuran.wasm\"" at)
if(at EQUAL -1)
    message(FATAL_ERROR "The loader does not name velmuran.wasm as expected")
endif()
string(REPLACE "\"velmuran.wasm\"" "\"${wasm}\"" loader "${loader}")
string(SHA256 digest "${loader}")
string(SUBSTRING ${digest} 0 16 digest)
set(js velmuran.${digest}.js)

# Only this build's module is left in the site.
file(GLOB old ${SITE_DIR}/velmuran.*js ${SITE_DIR}/velmuran.*wasm)
if(old)
    file(REMOVE ${old})
endif()
file(COPY_FILE ${IN_DIR}/velmuran.wasm ${SITE_DIR}/${wasm})
file(WRITE ${SITE_DIR}/${js} "${loader}")
file(WRITE ${OUT} "set(VELMURAN_MODULE_JS ${js})\nset(VELMURAN_MODULE_WASM ${wasm})\n")
