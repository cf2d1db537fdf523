# Writes the site's index.html (cmake -P, at build time): the template with the project's name
# and description, the page's texts, which the program at PAGE_TEXTS prints under NODE, and the
# main window drawn into it (the file WINDOW, from web/prerender.mjs).
#   TEMPLATE  index.html.in  OUT  index.html  NAME, DESCRIPTION  from project()
execute_process(COMMAND ${NODE} ${PAGE_TEXTS} OUTPUT_VARIABLE VELMURAN_NOSCRIPT
    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
file(READ ${WINDOW} VELMURAN_WINDOW)
set(PROJECT_NAME ${NAME})
set(PROJECT_DESCRIPTION ${DESCRIPTION})
configure_file(${TEMPLATE} ${OUT} @ONLY)
