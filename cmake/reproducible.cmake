# What keeps a released build the same bytes wherever and whenever it is made; included from the
# top-level CMakeLists.txt before any target. Dates come from SOURCE_DATE_EPOCH, which the build
# steps that write one read at build time (scripts/release.sh sets it from the commit).

# No path of the checkout or the build folder in an optimised binary (__FILE__, debug sections):
# two clones at different places compile to the same bytes. Debug builds keep the full paths
# their debuggers look for.
add_compile_options(
    "$<$<AND:$<CXX_COMPILER_ID:GNU,Clang>,$<CONFIG:Release,MinSizeRel>>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=>"
    "$<$<AND:$<CXX_COMPILER_ID:GNU,Clang>,$<CONFIG:Release,MinSizeRel>>:-ffile-prefix-map=${PROJECT_BINARY_DIR}/=>")

# A PE file carries the time it was linked; ours carry none (Windows does not need it).
if(WIN32 AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_link_options(-Wl,--no-insert-timestamp)
endif()
