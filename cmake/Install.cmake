# Installs the program with its desktop entry, icons and AppStream metadata under the
# GNUInstallDirs paths, and describes the Debian package that CPack builds from them.
include(GNUInstallDirs)

set(resources ${PROJECT_SOURCE_DIR}/resources)
set(generated ${PROJECT_BINARY_DIR}/resources)
configure_file(${resources}/app.desktop.in ${generated}/${KVINTRA_APP_ID}.desktop @ONLY)
configure_file(${resources}/app.metainfo.xml.in ${generated}/${KVINTRA_APP_ID}.metainfo.xml @ONLY)

install(TARGETS kvintra kvintra_calc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${generated}/${KVINTRA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${generated}/${KVINTRA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${resources}/kvintra-32.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps
        RENAME ${KVINTRA_APP_ID}.png)
install(FILES ${resources}/kvintra.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${KVINTRA_APP_ID}.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kvintra)
set(CPACK_PACKAGE_VENDOR ${KVINTRA_PUBLISHER})
set(CPACK_PACKAGE_CONTACT "${KVINTRA_PUBLISHER} <kvintra@${KVINTRA_PUBLISHER_DOMAIN}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_STRIP_FILES ON)
# The Qt libraries the program links, found by dpkg-shlibdeps from the binary itself.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The metric-compatible Tahoma face the window is laid out for.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-wine)
include(CPack)
