# Installation and the Debian package.
#
# The programs themselves are installed by src/CMakeLists.txt and
# cli/CMakeLists.txt (install(TARGETS ...)).
include(GNUInstallDirs)

set(TICKWELL_DESKTOP_DIR ${CMAKE_SOURCE_DIR}/resources/desktop)
set(TICKWELL_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging/debian)
# Debian's folder for the package's own documents: the package's name, which
# GNUInstallDirs' DOCDIR (the project's name, capitalised) is not.
set(TICKWELL_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/tickwell)

# The version is set once, in project(); the changelog and the AppStream
# releases record each version by hand, so a version without its entry there
# stops the configuration rather than shipping a package that contradicts
# itself.
file(STRINGS ${TICKWELL_PACKAGING_DIR}/changelog TICKWELL_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT TICKWELL_CHANGELOG_TOP MATCHES "^tickwell \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/debian/changelog begins with '${TICKWELL_CHANGELOG_TOP}': "
                      "its first entry must be for version ${PROJECT_VERSION}")
endif()
file(READ ${TICKWELL_DESKTOP_DIR}/${TICKWELL_APP_ID}.metainfo.xml TICKWELL_METAINFO)
if(NOT TICKWELL_METAINFO MATCHES "<releases>[ \t\r\n]*<release version=\"${PROJECT_VERSION}\"")
  message(FATAL_ERROR "${TICKWELL_APP_ID}.metainfo.xml: the first release must be version ${PROJECT_VERSION}")
endif()

# With their translations (resources/desktop/CMakeLists.txt).
install(FILES ${TICKWELL_DESKTOP_OUT}/${TICKWELL_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TICKWELL_DESKTOP_OUT}/${TICKWELL_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The windows' translations, compiled at build time
# (resources/translations), where the program looks for them.
foreach(language IN LISTS TICKWELL_LANGUAGES)
  install(FILES ${TICKWELL_QM_DIR}/tickwell_${language}.qm DESTINATION ${TICKWELL_TRANSLATIONS_INSTALL_DIR})
endforeach()

# The help pages, compiled at build time (resources/CMakeLists.txt), where
# the program looks for them.
install(FILES ${TICKWELL_HELP_FILE} DESTINATION ${TICKWELL_HELP_INSTALL_DIR})

# The icon theme: the detailed clock face as the scalable icon, and the PNGs
# rendered at build time (resources/CMakeLists.txt) for the fixed sizes.
install(FILES ${CMAKE_SOURCE_DIR}/resources/pictures/about.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME tickwell.svg)
foreach(size IN LISTS TICKWELL_ICON_SIZES)
  install(FILES ${TICKWELL_ICON_DIR}/${size}x${size}/tickwell.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Manual pages and the changelog are installed compressed, as Debian wants
# them (gzip -9n: the same bytes from every build). The manual pages take the
# version from project().
find_program(TICKWELL_GZIP gzip REQUIRED)
set(TICKWELL_COMPRESSED)
function(tickwell_compress source output)
  get_filename_component(plain ${output} NAME_WLE)
  get_filename_component(folder ${output} DIRECTORY)
  set(plain ${CMAKE_BINARY_DIR}/compressed/${plain})
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/compressed ${folder}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${plain}
    COMMAND ${TICKWELL_GZIP} -9nf ${plain}
    COMMAND ${CMAKE_COMMAND} -E rename ${plain}.gz ${output}
    DEPENDS ${source}
    VERBATIM)
  set(TICKWELL_COMPRESSED ${TICKWELL_COMPRESSED} ${output} PARENT_SCOPE)
endfunction()

foreach(page src/tickwell.1 cli/tickwell-log.1)
  get_filename_component(name ${page} NAME)
  configure_file(${CMAKE_SOURCE_DIR}/${page} ${CMAKE_BINARY_DIR}/man/${name} @ONLY)
  tickwell_compress(${CMAKE_BINARY_DIR}/man/${name} ${CMAKE_BINARY_DIR}/man/${name}.gz)
  install(FILES ${CMAKE_BINARY_DIR}/man/${name}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
# A native package's changelog is changelog.gz.
tickwell_compress(${TICKWELL_PACKAGING_DIR}/changelog ${CMAKE_BINARY_DIR}/doc/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/doc/changelog.gz ${TICKWELL_PACKAGING_DIR}/copyright DESTINATION ${TICKWELL_DOC_DIR})
add_custom_target(tickwell_docs ALL DEPENDS ${TICKWELL_COMPRESSED})
# The NetworkManager dispatcher script that times a connection with
# tickwell-log, for the user to copy into /etc/NetworkManager/dispatcher.d.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/examples/90-tickwell DESTINATION ${TICKWELL_DOC_DIR}/examples)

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
session. The command tickwell-log keeps the same logs without a display.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads the SVG pictures through plugins, which dpkg-shlibdeps cannot see.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
# View Log opens the report through the desktop's opener, xdg-open, when
# tickwell.ini names no viewer; Qt's own buttons and dialogs speak the
# windows' language with Qt's translations. On a Wayland session without
# XWayland, Qt starts the program only with its Wayland platform plugin.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-translations-l10n, qt6-wayland")
include(CPack)
