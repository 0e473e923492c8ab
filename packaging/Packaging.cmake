# Installing the program where a desktop finds it, and the Debian package.
include(GNUInstallDirs)

install(TARGETS kxb36 kxb36-report RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The program looks for its help file in <data folder>/kxb36 of the system's
# data folders, /usr/share and /usr/local/share among them.
install(FILES help/KXB36.hlp DESTINATION ${CMAKE_INSTALL_DATADIR}/kxb36)
install(FILES packaging/kxb36.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/kxb36.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 48 256)
  install(FILES packaging/kxb36-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME kxb36.png)
endforeach()

# The installed files, checked in a staging folder: each in its place, nothing
# else (no test programs, no libraries), and the menu entry valid.
add_test(NAME install_layout
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/packaging/check-install.sh ${CMAKE_BINARY_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kxb36)
set(CPACK_PACKAGE_VENDOR "KXB36 developers")
set(CPACK_PACKAGE_CONTACT "KXB36 developers <kxb36@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "drill of addition and multiplication facts for pupils")
set(CPACK_PACKAGE_DESCRIPTION "KXB36 gives school pupils batches of twenty single-digit addition or
multiplication problems, tells them how many seconds a batch took and keeps
the times in two score windows. Pupils take turns at one computer. Every
finished batch adds one line to a plain-text results log, ~/KXB36Data.txt,
which a teacher opens in a text editor or a spreadsheet, or turns into a
progress report of every pupil with kxb36-report.")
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
