# cmake -DSTRIP_NONDETERMINISM=... -DSITE_DIR=... -DZIP=... -P site_zip.cmake
# The site folder as one zip: every file in it, which is this build's site and nothing else (the
# module's files of earlier builds are removed when it is linked). The same bytes wherever it is
# packed: entries in name order, and strip-nondeterminism gives every entry the build date
# (SOURCE_DATE_EPOCH, else now), fixed modes and no owner, which the archiver would otherwise take
# from the build machine.
string(TIMESTAMP epoch "%s" UTC)
file(GLOB files RELATIVE ${SITE_DIR} ${SITE_DIR}/*)
list(SORT files)
file(REMOVE ${ZIP})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip -- ${files}
    WORKING_DIRECTORY ${SITE_DIR} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${STRIP_NONDETERMINISM} --type zip --timestamp ${epoch} ${ZIP}
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
