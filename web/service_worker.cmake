# Writes the site's service worker (cmake -P, at build time, once every other file is there):
#   SITE_DIR  the site folder      FILES     its files, relative to it
#   VERSION   the project version  TEMPLATE  sw.js.in
# The worker's version is VERSION and the first 16 hex digits of a SHA-256 over every file's
# name and content, so the same files always give the same worker and any change a new one.
set(digests "")
foreach(file IN LISTS FILES)
    file(SHA256 ${SITE_DIR}/${file} digest)
    string(APPEND digests "${file} ${digest}\n")
endforeach()
string(SHA256 combined "${digests}")
string(SUBSTRING ${combined} 0 16 hash)
set(VELMURAN_SITE_VERSION "${VERSION}-${hash}")

list(TRANSFORM FILES PREPEND "'")
list(TRANSFORM FILES APPEND "'")
list(JOIN FILES ", " VELMURAN_SITE_FILES)
configure_file(${TEMPLATE} ${SITE_DIR}/sw.js @ONLY)
