; The Windows installer of Velloran, built by scripts/package.sh --windows
; with Debian's makensis:
;   makensis -DVERSION=<x.y.z> -DBUILD=<folder of the .exe files>
;            -DSOURCE=<repository> -DOUTFILE=<setup.exe> installer/velloran.nsi
; It installs for the user who runs it, without administrator rights: into
; %LOCALAPPDATA%\Programs\Velloran, with a Start-menu entry and an entry in
; the system's list of programs, from which the uninstaller removes every
; file it installed. The journals of the runs (%LOCALAPPDATA%\Velloran) are
; the user's own and stay.
Unicode true
; A 64-bit installer: it is what Windows machines run, and some machines
; that test it cannot run 32-bit programs at all.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "MUI2.nsh"

!define PRODUCT "Velloran"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\org.velloran.Velloran"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"
ShowInstDetails show
ShowUninstDetails show

!define MUI_ICON "${SOURCE}\data\windows\velloran.ico"
!define MUI_UNICON "${SOURCE}\data\windows\velloran.ico"
!define MUI_FINISHPAGE_RUN "$INSTDIR\velloran.exe"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${SOURCE}\LICENSE"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileDescription" "${PRODUCT} einrichten"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "CompanyName" "The Velloran developers"
VIAddVersionKey /LANG=${LANG_GERMAN} "LegalCopyright" "MIT licence"

; Only the files named here are installed, and only they are removed again.
Section "Velloran"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "${BUILD}\velloran.exe"
  File "${BUILD}\velloran-cli.exe"
  File "/oname=LICENSE.txt" "${SOURCE}\LICENSE"
  File "/oname=README.md" "${SOURCE}\README.md"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\velloran.exe" "" \
    "$INSTDIR\velloran.exe" 0 SW_SHOWNORMAL "" "Dateien nach der Zahl im Namen umbenennen"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Velloran developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\velloran.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "URLInfoAbout" "https://velloran.example.org/"
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  Delete "$INSTDIR\velloran.exe"
  Delete "$INSTDIR\velloran-cli.exe"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\README.md"
  Delete "$INSTDIR\uninstall.exe"
  ; Only when nothing else was put there.
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
