# Packs the Windows game as one folder in a zip: the program, which carries Qt, beside Qt's
# French words and the qt.conf that tells Qt where they are. `cpack` in the build folder
# gives orbavel-<version>-windows-x86_64.zip.
set(ORBAVEL_QT_TRANSLATIONS /usr/share/qt6/translations CACHE PATH
    "Where Qt's translations are, as the host's Qt has them")
string(REGEX REPLACE "_.*" "" qt_language "${ORBAVEL_LANGUAGE}")
set(qt_words ${ORBAVEL_QT_TRANSLATIONS}/qtbase_${qt_language}.qm)
if(NOT EXISTS ${qt_words})
    message(FATAL_ERROR "Qt's ${qt_language} words are missing: ${qt_words}")
endif()

install(TARGETS orbavel RUNTIME DESTINATION .)
install(FILES ${qt_words} DESTINATION translations)
install(FILES ${PROJECT_SOURCE_DIR}/res/windows/qt.conf DESTINATION .)
install(FILES LICENSE DESTINATION . RENAME LICENSE.txt)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME orbavel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME orbavel-${PROJECT_VERSION}-windows-x86_64)
set(CPACK_STRIP_FILES ON)
include(CPack)
