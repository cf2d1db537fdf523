# cmake -DSTRIP_NONDETERMINISM=... -DSITE_DIR=... -DFILES=a;b;... -DZIP=... -P site_zip.cmake
# The site as one zip, the same bytes wherever it is packed: entries in name order, and
# strip-nondeterminism gives every entry the build date (SOURCE_DATE_EPOCH, else now), fixed
# modes and no owner, which the archiver would otherwise take from the build machine.
string(TIMESTAMP epoch "%s" UTC)
list(SORT FILES)
file(REMOVE ${ZIP})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip -- ${FILES}
    WORKING_DIRECTORY ${SITE_DIR} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${STRIP_NONDETERMINISM} --type zip --timestamp ${epoch} ${ZIP}
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
