# Writes the site's index.html (cmake -P, at build time): the template with the project's name
# and description, the page's texts, which the program at PAGE_TEXTS prints under NODE (one a
# line, NAME=text), the main window drawn into it (the file WINDOW, from web/tools/prerender.mjs) and
# the names of the module's files (MODULE_FILES, from web/app/hashed_module.cmake).
#   TEMPLATE  index.html.in  OUT  index.html  NAME, DESCRIPTION  from project()
execute_process(COMMAND ${NODE} ${PAGE_TEXTS} OUTPUT_VARIABLE texts COMMAND_ERROR_IS_FATAL ANY)
foreach(text IN ITEMS NOSCRIPT STARTUP_FAILED TRY_AGAIN ROUGH_ESTIMATE)
    if(NOT texts MATCHES "(^|\n)${text}=([^\n]*)")
        message(FATAL_ERROR "The page's texts lack ${text}")
    endif()
    set(VELMURAN_${text} "${CMAKE_MATCH_2}")
endforeach()
file(READ ${WINDOW} VELMURAN_WINDOW)
include(${MODULE_FILES})
set(PROJECT_NAME ${NAME})
set(PROJECT_DESCRIPTION ${DESCRIPTION})
configure_file(${TEMPLATE} ${OUT} @ONLY)
