# The test framework: the machine's own for a native build; for a cross build, Debian's
# copy of its source, compiled for the target like the tests themselves.
macro(orbavel_find_googletest)
    if(CMAKE_CROSSCOMPILING)
        set(INSTALL_GTEST OFF)
        add_subdirectory(/usr/src/googletest/googletest ${PROJECT_BINARY_DIR}/googletest
                         EXCLUDE_FROM_ALL SYSTEM)
        add_library(GTest::gtest ALIAS gtest)
        add_library(GTest::gtest_main ALIAS gtest_main)
    else()
        find_package(GTest REQUIRED)
    endif()
endmacro()
