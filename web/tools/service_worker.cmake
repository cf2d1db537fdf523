# Writes the site's service worker (cmake -P, at build time, once every other file is there):
#   SITE_DIR  the site folder      FILES     its files, relative to it
#   VERSION   the project version  TEMPLATE  sw.js.in
#   MODULE_FILES  optional: a CMake file naming the module's two files (app/hashed_module.cmake),
#                 which are added to FILES
# The worker's version is VERSION and the first 16 hex digits of a SHA-256 over every file's
# name and content, so the same files always give the same worker and any change a new one. The
# worker gets each file's SHA-256 too, and stores no file that differs from it.
if(DEFINED MODULE_FILES)
    include(${MODULE_FILES})
    list(APPEND FILES ${VELMURAN_MODULE_JS} ${VELMURAN_MODULE_WASM})
endif()
set(digests "")
set(file_digests "")
foreach(file IN LISTS FILES)
    file(SHA256 ${SITE_DIR}/${file} digest)
    string(APPEND digests "${file} ${digest}\n")
    list(APPEND file_digests ${digest})
endforeach()
string(SHA256 combined "${digests}")
string(SUBSTRING ${combined} 0 16 hash)
set(VELMURAN_SITE_VERSION "${VERSION}-${hash}")

# The template quotes each list as one string ('@VELMURAN_SITE_FILES@'), which keeps it
# JavaScript for the linters; joined with "', '" the string becomes the list's strings.
list(JOIN FILES "', '" VELMURAN_SITE_FILES)
list(JOIN file_digests "', '" VELMURAN_SITE_DIGESTS)
configure_file(${TEMPLATE} ${SITE_DIR}/sw.js @ONLY)
