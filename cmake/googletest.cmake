# The test framework: the machine's own for a native build; for a cross build, Debian's
# copy of its source, compiled for the target like the tests themselves (it names its
# targets GTest::gtest and GTest::gtest_main as the installed one does).
macro(orbavel_find_googletest)
    if(CMAKE_CROSSCOMPILING)
        set(INSTALL_GTEST OFF)
        add_subdirectory(/usr/src/googletest/googletest ${PROJECT_BINARY_DIR}/googletest
                         EXCLUDE_FROM_ALL SYSTEM)
    else()
        find_package(GTest REQUIRED)
    endif()
endmacro()

# How long listing a test program's tests may take. Natively it takes milliseconds; under Wine
# the first listing also waits while the prefix is made, seconds on a busy machine.
set(ORBAVEL_DISCOVERY_TIMEOUT 120)
