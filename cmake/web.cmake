# Settings of the Emscripten builds, from the top-level CMakeLists.txt before the core is added.
#   no front end   (web-test preset) the core's GoogleTests, run under node
#   the web one    (web preset) the page in build/web/site, its module sized for the web
if(NOT VELMURAN_FRONTEND STREQUAL "web")
    # Some tests expect the core to throw, so exceptions are caught here (not on the page). Each
    # test program carries its module inside its JavaScript: node 20's built-in fetch keeps
    # Emscripten 3.1.6 from reading a .wasm beside it. One thread: no pthreads in GoogleTest.
    add_compile_options(-fexceptions)
    add_link_options(-fexceptions -sSINGLE_FILE=1 -sENVIRONMENT=node -sEXIT_RUNTIME=1)
    set(gtest_disable_pthreads ON CACHE BOOL "GoogleTest without pthreads (Emscripten)")
else()
    # The whole core is compiled for size (-Oz, smaller than MinSizeRel's -Os) and as LLVM
    # bitcode, so the final link optimises across it and drops what the page's few exports never
    # reach (web/app/CMakeLists.txt).
    add_compile_options(-Oz -flto)
    # Where the page is assembled (web/) and what its tests serve (tests/web).
    set(VELMURAN_SITE_DIR ${CMAKE_BINARY_DIR}/site)
endif()
