# SPDX-License-Identifier: GPL-3.0-or-later
# Installing the program where a desktop finds it, and the Debian package.
include(GNUInstallDirs)

set(KXB36_PROGRAMS kxb36 kxb36-report kxb36-progress)
install(TARGETS ${KXB36_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The program looks for its help files in <data folder>/kxb36 of the system's
# data folders, /usr/share and /usr/local/share among them: KXB36.hlp in
# English and KXB36.de.hlp and the like in each translation's language.
install(FILES ${KXB36_HELP_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/kxb36)
# The pupils' menu entry, and the teachers' "KXB36 progress report".
install(FILES packaging/kxb36.desktop packaging/kxb36-report.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/kxb36.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 48 256)
  install(FILES packaging/kxb36-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME kxb36.png)
endforeach()

# The manual pages, compressed as Debian's packages keep them.
foreach(page kxb36.1 kxb36-report.1 kxb36-progress.1)
  set(compressed ${CMAKE_BINARY_DIR}/man/${page}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/man/${page} ${CMAKE_BINARY_DIR}/man/${page}
    COMMAND gzip -9nf ${CMAKE_BINARY_DIR}/man/${page}
    DEPENDS man/${page} VERBATIM)
  list(APPEND KXB36_MAN_PAGES ${compressed})
endforeach()
add_custom_target(manpages ALL DEPENDS ${KXB36_MAN_PAGES})
install(FILES ${KXB36_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The licence, in the form Debian's tools read, and the package's changelog.
install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
set(changelog ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${changelog}
  COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/packaging/changelog > ${changelog}
  DEPENDS packaging/changelog)
add_custom_target(changelog ALL DEPENDS ${changelog})
install(FILES ${changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR})
# What software centres show: summary, description, screenshots, licence.
install(FILES packaging/org.kxb36.kxb36.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# Everything the rules above install, and nothing else: what the package's
# build makes (tools/dev package), without the tests.
add_custom_target(installed)
add_dependencies(installed ${KXB36_PROGRAMS} manpages changelog)

# The installed files, checked in a staging folder: each in its place, nothing
# else (no test programs, no libraries), and the menu entry valid.
add_test(NAME install_layout
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/packaging/check-install.sh ${CMAKE_BINARY_DIR})
# The menu entry and the software centre's file by the desktop's own
# validators (tools/dev installs them); --no-net: the screenshots' addresses
# are not fetched.
# The package made from this build, checked by lintian (tools/dev installs it).
add_test(NAME lintian
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/packaging/lintian.sh ${CMAKE_BINARY_DIR})
set_tests_properties(lintian PROPERTIES TIMEOUT 300 LABELS e2e)
add_test(NAME desktop_entry_valid
  COMMAND desktop-file-validate ${CMAKE_CURRENT_SOURCE_DIR}/packaging/kxb36.desktop
    ${CMAKE_CURRENT_SOURCE_DIR}/packaging/kxb36-report.desktop)
add_test(NAME metainfo_valid
  COMMAND appstreamcli validate --no-net --strict --pedantic
    ${CMAKE_CURRENT_SOURCE_DIR}/packaging/org.kxb36.kxb36.metainfo.xml)
# Quick checks of files, in the tier of the tests without windows; lintian
# reads the whole package.
set_tests_properties(install_layout desktop_entry_valid metainfo_valid PROPERTIES LABELS unit)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kxb36)
set(CPACK_PACKAGE_VENDOR "KXB36 developers")
set(CPACK_PACKAGE_CONTACT "KXB36 developers <kxb36@kxb36.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "drill of addition and multiplication facts for pupils")
set(CPACK_PACKAGE_DESCRIPTION "KXB36 gives school pupils batches of twenty single-digit addition or
multiplication problems, tells them how many seconds a batch took and keeps
the times in two score windows. Pupils take turns at one computer. Every
finished batch adds one line to a plain-text results log, ~/KXB36Data.txt,
which a teacher opens in a text editor or a spreadsheet, or turns into a
progress report of every pupil with kxb36-report, or from the menu with
\"KXB36 progress report\".")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows are laid out for Liberation Sans, which stands in for their
# designed faces. Message boxes and the help page use the desktop's default
# sans-serif face; with Liberation alone, that falls back to a monospaced one.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core")
# Qt's own texts in the pupil's language: the Yes, No and OK of message boxes.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
