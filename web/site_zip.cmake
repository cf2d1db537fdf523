# Packs the site folder into one zip (cmake -P): every file in it, which is this build's site and
# nothing else (the module's files of earlier builds are removed when it is linked).
#   SITE_DIR  the site folder  ZIP  the archive
file(GLOB files RELATIVE ${SITE_DIR} ${SITE_DIR}/*)
list(SORT files)
file(REMOVE ${ZIP})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip -- ${files}
    WORKING_DIRECTORY ${SITE_DIR} COMMAND_ERROR_IS_FATAL ANY)
