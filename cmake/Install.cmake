# Installation and the Debian package.
#
# The program itself is installed by src/CMakeLists.txt (install(TARGETS tickwell)).
# The command-line report tool tickwell-log, once it exists, installs the same way
# into bin and needs nothing here.
include(GNUInstallDirs)

set(TICKWELL_DESKTOP_DIR ${CMAKE_SOURCE_DIR}/resources/desktop)

install(FILES ${TICKWELL_DESKTOP_DIR}/tickwell.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TICKWELL_DESKTOP_DIR}/tickwell.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon theme: the detailed clock face as the scalable icon, and the PNGs
# rendered at build time (resources/CMakeLists.txt) for the fixed sizes.
install(FILES ${CMAKE_SOURCE_DIR}/resources/pictures/about.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME tickwell.svg)
foreach(size IN LISTS TICKWELL_ICON_SIZES)
  install(FILES ${TICKWELL_ICON_DIR}/${size}x${size}/tickwell.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The Debian package: cpack in the build directory (or tools/package) makes it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tickwell)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tickwell developers")
set(CPACK_PACKAGE_CONTACT "Tickwell maintainers <maintainers@users.noreply.c-seed-4438d797.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Times connections to an online service and logs their cost")
set(CPACK_PACKAGE_DESCRIPTION "Tickwell times a user's connections to an online service with four
labelled timers, one running at a time, and shows a small floating timer bar
while the user is on line. Each session is added to a plain-text usage and
billing report: a billing table per billing cycle from the log's monthly fee,
free hours and hourly costs, the totals of every user, and one line per
session.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads the SVG pictures through plugins, which dpkg-shlibdeps cannot see.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
include(CPack)
