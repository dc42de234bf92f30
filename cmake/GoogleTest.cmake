# GoogleTest for the tests: the system's package natively; when cross-compiling for Windows
# or WebAssembly, built from the source Debian's googletest package ships, with the same
# toolchain.
if(CMAKE_CROSSCOMPILING AND (WIN32 OR EMSCRIPTEN))
    set(googletest_source /usr/src/googletest)
    if(NOT EXISTS ${googletest_source}/CMakeLists.txt)
        message(FATAL_ERROR "GoogleTest's source is missing: install Debian's googletest package")
    endif()
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    if(EMSCRIPTEN)
        set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)  # one thread in WebAssembly
    endif()
    # Its CMake project defines GTest::gtest and GTest::gtest_main.
    add_subdirectory(${googletest_source} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
    # Unoptimised: the framework's speed does not matter, and at the build type's -O3 its one
    # large file was the longest step of the whole cross build.
    target_compile_options(gtest PRIVATE -O0)
    target_compile_options(gtest_main PRIVATE -O0)
else()
    find_package(GTest REQUIRED)
endif()
