# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows programs (the pupils' kxb36, the teachers' kxb36-report, and
# kxb36-progress behind the Start menu's "KXB36 progress report") in one flat
# folder, as the zip holds them and the installer puts them in
# Program Files\KXB36; tools/windows/package.sh adds the DLLs they need.
install(TARGETS kxb36 kxb36-report kxb36-progress RUNTIME DESTINATION .)
file(GLOB KXB36_HELP_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/help/*.hlp)
install(FILES ${KXB36_HELP_FILES} DESTINATION .)
install(FILES packaging/windows/qt.conf packaging/windows/LICENCES.txt DESTINATION .)
install(FILES LICENSE DESTINATION licences RENAME KXB36-GPL-3.0.txt)
