# Installs the game like any desktop program and packs it as a Debian package:
# `cpack -G DEB` in the build folder gives orbavel_<version>_<arch>.deb.
include(GNUInstallDirs)
# An install, and so cpack, builds only what it installs, on every core, rather than the
# whole build (tests and benchmarks included) one file at a time: after `bash build.sh run`
# the package takes seconds, not minutes. What res/ installs exists once the build is
# configured; the rest is built here first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
cmake_host_system_information(RESULT build_cores QUERY NUMBER_OF_LOGICAL_CORES)
install(CODE "
    set(jobs --parallel ${build_cores})
    if(DEFINED ENV{CMAKE_BUILD_PARALLEL_LEVEL})
        set(jobs)
    endif()
    execute_process(COMMAND \"${CMAKE_COMMAND}\" --build \"${PROJECT_BINARY_DIR}\"
            --target orbavel orbavel_docs \${jobs}
        RESULT_VARIABLE built)
    if(NOT built EQUAL 0)
        message(FATAL_ERROR \"Building the program and its manual page failed\")
    endif()")
# Debian keeps games in /usr/games, which is on every user's PATH like /usr/bin.
set(ORBAVEL_INSTALL_GAMESDIR games CACHE STRING "Folder of the program, under the prefix")
install(TARGETS orbavel RUNTIME DESTINATION ${ORBAVEL_INSTALL_GAMESDIR})
# The desktop entry, given the program's path under the prefix of this install, which
# `cmake --install --prefix` may change after the build.
set(installed_entry ${PROJECT_BINARY_DIR}/installed/${ORBAVEL_APP_ID}.desktop)
install(CODE "
    set(ORBAVEL_INSTALLED_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/${ORBAVEL_INSTALL_GAMESDIR}/orbavel\")
    configure_file(\"${ORBAVEL_DESKTOP_ENTRY}\" \"${installed_entry}\" @ONLY)")
install(FILES ${installed_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orbavel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${ORBAVEL_DISPLAY_NAME}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Control files fold the long description at 80 columns: its lines are kept shorter.
set(CPACK_PACKAGE_DESCRIPTION [=[Un petit jeu : lancez un satellite depuis la Terre, dans la gravité de la
Terre et d'une Lune qui tourne autour d'elle. Après un compte à rebours de
cinq secondes, pilotez-le avec quatre flèches, dans la limite de son
carburant, jusqu'à ce qu'il s'écrase ; sa trace reste dans le ciel.]=])
set(CPACK_PACKAGE_CONTACT "${ORBAVEL_CONTACT}")

# The manual page and the changelog, compressed as Debian keeps them; gzip -n leaves the
# time out, so that each build gives the same bytes.
set(packaged_docs ${PROJECT_BINARY_DIR}/packaging)
configure_file(${ORBAVEL_MANUAL_PAGE} ${packaged_docs}/orbavel.6 COPYONLY)
configure_file(${ORBAVEL_CHANGELOG} ${packaged_docs}/changelog COPYONLY)
set(compressed_docs)
foreach(doc IN ITEMS orbavel.6 changelog)
    add_custom_command(OUTPUT ${packaged_docs}/${doc}.gz
        COMMAND gzip -9nkf ${packaged_docs}/${doc}
        DEPENDS ${packaged_docs}/${doc}
        COMMENT "Compressing ${doc}")
    list(APPEND compressed_docs ${packaged_docs}/${doc}.gz)
endforeach()
add_custom_target(orbavel_docs ALL DEPENDS ${compressed_docs})
install(FILES ${packaged_docs}/orbavel.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${packaged_docs}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# dpkg-shlibdeps reads the libraries the program links (Qt, ALSA) and names their packages.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The rest, from the list build.sh installs from, read as build.sh reads it; a change to the
# list configures the build again.
set(ORBAVEL_PACKAGE_LISTER ${PROJECT_SOURCE_DIR}/cmake/listed_packages.sh)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ORBAVEL_PACKAGE_LISTER}
    ${PROJECT_SOURCE_DIR}/cmake/packages.txt)
function(orbavel_listed_packages field out)
    execute_process(COMMAND bash ${ORBAVEL_PACKAGE_LISTER} ${field}
        OUTPUT_VARIABLE packages OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE read)
    if(NOT read EQUAL 0)
        message(FATAL_ERROR "Could not read the ${field} packages with ${ORBAVEL_PACKAGE_LISTER}")
    endif()
    string(REPLACE "\n" ", " packages "${packages}")
    set(${out} "${packages}" PARENT_SCOPE)
endfunction()
orbavel_listed_packages(Depends CPACK_DEBIAN_PACKAGE_DEPENDS)
orbavel_listed_packages(Recommends CPACK_DEBIAN_PACKAGE_RECOMMENDS)

include(CPack)
