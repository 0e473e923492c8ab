; SPDX-License-Identifier: GPL-3.0-or-later
; The KXB36 installer for 64-bit Windows. tools/windows/package.sh gives it
; STAGE (the folder of files to install), ICON, FILES (an include that removes
; exactly those files again), VERSION and OUTFILE.
Unicode true
; A 64-bit installer: Windows without 32-bit support runs it too.
Target amd64-unicode
!include "MUI2.nsh"

Name "KXB36"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\KXB36"
InstallDirRegKey HKLM "Software\KXB36" "InstallFolder"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
; The footer names the program, not the tool that made the installer.
BrandingText "KXB36 ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENCES.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Start KXB36 now"
!define MUI_FINISHPAGE_RUN_FUNCTION StartKXB36
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\KXB36"

Section "KXB36"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File /r "${STAGE}\*.*"
  WriteUninstaller "$INSTDIR\Uninstall KXB36.exe"
  CreateShortcut "$SMPROGRAMS\KXB36.lnk" "$INSTDIR\kxb36.exe" "" "$INSTDIR\kxb36.exe" 0
  ; The teachers' entry: the progress report of this computer's results.
  CreateShortcut "$SMPROGRAMS\KXB36 progress report.lnk" "$INSTDIR\kxb36-progress.exe" "" \
    "$INSTDIR\kxb36-progress.exe" 0
  WriteRegStr HKLM "Software\KXB36" "InstallFolder" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "KXB36"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kxb36.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "KXB36 developers"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall KXB36.exe"'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Started by Explorer, as the user who is logged on, rather than with the
; installer's administrator rights.
Function StartKXB36
  Exec '"$WINDIR\explorer.exe" "$INSTDIR\kxb36.exe"'
FunctionEnd

; Takes away what was installed, file by file, and nothing else: the pupils'
; results logs are never in the program's folder, and stay.
Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\KXB36.lnk"
  Delete "$SMPROGRAMS\KXB36 progress report.lnk"
  !include "${FILES}"
  Delete "$INSTDIR\Uninstall KXB36.exe"
  ; The administrator's settings file (the shared results folder) stays for
  ; a later installation, and the folder with it.
  IfFileExists "$INSTDIR\kxb36.ini" 0 +3
    DetailPrint "Kept: $INSTDIR\kxb36.ini"
    MessageBox MB_OK|MB_ICONINFORMATION "The settings file kxb36.ini stays in $INSTDIR, where a new installation of KXB36 reads it again. Delete it by hand when it is no longer needed." /SD IDOK
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  DeleteRegKey HKLM "Software\KXB36"
SectionEnd
