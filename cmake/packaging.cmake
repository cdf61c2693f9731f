# Installs the game like any desktop program and packs it as a Debian package:
# `cpack -G DEB` in the build folder gives orbavel_<version>_<arch>.deb.
include(GNUInstallDirs)
install(TARGETS orbavel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orbavel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${ORBAVEL_DISPLAY_NAME}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Un petit jeu : lancez un satellite depuis la Terre, dans la gravité de la Terre et d'une Lune qui tourne autour d'elle, et pilotez-le avec quatre flèches jusqu'à ce qu'il s'écrase.")
set(CPACK_PACKAGE_CONTACT "Orbavel team <team@orbavel.example>")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# dpkg-shlibdeps reads the libraries the program links (Qt, ALSA) and names their packages.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The layout's font is matched by this one's widths; without it captions may run wider.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-liberation)

include(CPack)
