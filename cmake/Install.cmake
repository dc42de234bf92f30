# Installs the program with its desktop entry, icons, AppStream metadata and manual pages
# under the GNUInstallDirs paths, and describes the Debian package that CPack builds from
# them, with the changelog and copyright file a Debian package carries.
include(GNUInstallDirs)

set(resources ${PROJECT_SOURCE_DIR}/resources)
set(generated ${PROJECT_BINARY_DIR}/resources)
configure_file(${resources}/app.desktop.in ${generated}/${KVINTRA_APP_ID}.desktop @ONLY)
configure_file(${resources}/app.metainfo.xml.in ${generated}/${KVINTRA_APP_ID}.metainfo.xml @ONLY)

# The manual pages (in Swedish, as the programs are) and the package's documents, compressed
# as Debian's policy asks: gzip -9, without a name or time, so that two builds are the same.
set(docdir ${CMAKE_INSTALL_DATADIR}/doc/kvintra)
foreach(file IN ITEMS kvintra.1 kvintra-calc.1 changelog copyright)
    configure_file(${resources}/debian/${file}.in ${generated}/${file} @ONLY)
endforeach()
foreach(file IN ITEMS kvintra.1 kvintra-calc.1 changelog)
    execute_process(COMMAND gzip -9n -c ${generated}/${file} OUTPUT_FILE ${generated}/${file}.gz
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
install(FILES ${generated}/kvintra.1.gz ${generated}/kvintra-calc.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${generated}/changelog.gz ${generated}/copyright DESTINATION ${docdir})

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
# (Lines of at most 80 characters, as Debian's descriptions.)
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "Kvintra är en liten räknare för tipskuponger med upp till fjorton matcher:"
       "för varje match skriver du sannolikheten i procent att ditt tecken går in,"
       "och Kvintra visar sannolikheten för 14, 13, … , 0 rätt, summan och"
       "medelvärdet av antalet rätt. kvintra-calc ger samma svar från kommandoraden,"
       "också för ett kalkylblads rader.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_STRIP_FILES ON)
# The Qt libraries the program links, found by dpkg-shlibdeps from the binary itself.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The metric-compatible Tahoma face the window is laid out for.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-wine)
include(CPack)
