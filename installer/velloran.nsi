; The Windows installer of Velloran, built by scripts/package.sh --windows
; with Debian's makensis:
;   makensis -DVERSION=<x.y.z> -DBUILD=<folder of the files it installs>
;            -DSOURCE=<repository> -DOUTFILE=<setup.exe> installer/velloran.nsi
; It installs for the user who runs it, without administrator rights: into
; %LOCALAPPDATA%\Programs\Velloran, with a Start-menu entry, "Velloran" in
; Explorer's "Senden an", the folder on the user's PATH (a choice, on by
; default; /NOPATH leaves it off in a silent install) and an entry in the
; system's list of programs with its size, from which the uninstaller removes
; every file, entry and PATH entry it made. A running window is asked to
; close first. The journals of the runs (%LOCALAPPDATA%\Velloran) are the
; user's own and stay.
Unicode true
; A 64-bit installer: it is what Windows machines run, and some machines
; that test it cannot run 32-bit programs at all.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "WinMessages.nsh"
!include "WordFunc.nsh"

!define PRODUCT "Velloran"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\org.velloran.Velloran"
; The class of the window of velloran.exe (src/win32/main_form.cpp).
!define WINDOW_CLASS "VelloranForm"
; The user's own variables, which new programs get (Explorer, cmd, PowerShell).
!define ENVIRONMENT_KEY "Environment"
; The longest text an NSIS variable holds here, with room to spare.
!define LONGEST_PATH 1000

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
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; German where the user's Windows speaks German, English everywhere else,
; as the programs it installs: the first language is the one taken where
; none matches.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"

LangString Description ${LANG_ENGLISH} "Rename files by the number in their names"
LangString Description ${LANG_GERMAN} "Dateien nach der Zahl im Namen umbenennen"
LangString StillRunning ${LANG_ENGLISH} "Velloran is still running and is ended now. A run stops at its next safe point and can be undone.$\n$\nWith “Cancel” everything stays as it is."
LangString StillRunning ${LANG_GERMAN} "Velloran läuft noch und wird jetzt beendet. Ein Lauf hält an der nächsten sicheren Stelle an und lässt sich rückgängig machen.$\n$\nMit „Abbrechen“ bleibt alles, wie es ist."
LangString DidNotEnd ${LANG_ENGLISH} "Velloran could not be ended. Please close its window and try again."
LangString DidNotEnd ${LANG_GERMAN} "Velloran ließ sich nicht beenden. Bitte schließen Sie das Fenster und versuchen Sie es noch einmal."
LangString PathSection ${LANG_ENGLISH} "velloran-cli on the search path (PATH)"
LangString PathSection ${LANG_GERMAN} "velloran-cli im Suchpfad (PATH)"
LangString PathTooLong ${LANG_ENGLISH} "The search path (PATH) is too long to change; velloran-cli.exe is in $INSTDIR."
LangString PathTooLong ${LANG_GERMAN} "Der Suchpfad (PATH) ist zu lang, um ihn zu ändern; velloran-cli.exe liegt in $INSTDIR."
LangString ProgramSectionText ${LANG_ENGLISH} "The window (velloran.exe) and the command line (velloran-cli.exe), in the Start menu and in “Send to”."
LangString ProgramSectionText ${LANG_GERMAN} "Das Fenster (velloran.exe) und die Befehlszeile (velloran-cli.exe), im Startmenü und in „Senden an“."
LangString PathSectionText ${LANG_ENGLISH} "Puts the folder of velloran-cli.exe on the search path, so that cmd and PowerShell find it by its name."
LangString PathSectionText ${LANG_GERMAN} "Nimmt den Ordner von velloran-cli.exe in den Suchpfad auf, so dass cmd und PowerShell es beim Namen finden."

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${PRODUCT} setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "The Velloran developers"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "MIT licence"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileDescription" "${PRODUCT} einrichten"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "CompanyName" "The Velloran developers"
VIAddVersionKey /LANG=${LANG_GERMAN} "LegalCopyright" "MIT licence"

; Asks each running window of Velloran to close, as its close button does:
; a run stops at its next safe point, and its journal stays true. Silently,
; without asking. Ends the (un)installer when the user says no, or a window
; does not close.
!macro CloseRunningWindows UN
Function ${UN}CloseRunningWindows
  FindWindow $0 "${WINDOW_CLASS}"
  ${If} $0 == 0
    Return
  ${EndIf}
  MessageBox MB_OKCANCEL|MB_ICONEXCLAMATION \
    "$(StillRunning)" \
    /SD IDOK IDOK close
  Quit
close:
  ; Up to ten seconds for every window to go.
  StrCpy $1 0
  ${Do}
    FindWindow $0 "${WINDOW_CLASS}"
    ${If} $0 == 0
      Return
    ${EndIf}
    SendMessage $0 ${WM_CLOSE} 0 0 /TIMEOUT=2000
    Sleep 200
    IntOp $1 $1 + 1
  ${LoopUntil} $1 >= 50
  MessageBox MB_OK|MB_ICONSTOP \
    "$(DidNotEnd)" \
    /SD IDOK
  Quit
FunctionEnd
!macroend
!insertmacro CloseRunningWindows ""
!insertmacro CloseRunningWindows "un."

; Only the files named here are installed, and only they are removed again.
Section "Velloran" SectionProgram
  SectionIn RO
  SetShellVarContext current
  Call CloseRunningWindows
  SetOutPath "$INSTDIR"
  File "${BUILD}\velloran.exe"
  File "${BUILD}\velloran-cli.exe"
  File "${BUILD}\LICENSE.txt"
  File "${BUILD}\README.md"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\velloran.exe" "" \
    "$INSTDIR\velloran.exe" 0 SW_SHOWNORMAL "" "$(Description)"
  ; Explorer's "Senden an": the chosen files and folders, handed to the
  ; window as a drop, which waits for a mode.
  CreateShortCut "$SENDTO\${PRODUCT}.lnk" "$INSTDIR\velloran.exe" "" \
    "$INSTDIR\velloran.exe" 0 SW_SHOWNORMAL "" "$(Description)"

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
  ; The size that "Apps" shows, in KB.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

; velloran-cli.exe for cmd and PowerShell by its name: the folder goes at
; the end of the user's PATH, unless it is there already. The uninstaller
; takes out only what was put in (AddedToPath).
Section "$(PathSection)" SectionPath
  ClearErrors
  ReadRegStr $0 HKCU "${ENVIRONMENT_KEY}" "Path"
  ${If} ${Errors}
    Call PathIsThere
    Pop $1
    ${If} $1 == 1
      ; There, but longer than a variable holds: left alone.
      DetailPrint "$(PathTooLong)"
      Return
    ${EndIf}
    StrCpy $0 ""
  ${EndIf}
  ${WordAdd} "$0" ";" "+$INSTDIR" $1
  ${If} $1 == $0
    Return
  ${EndIf}
  StrLen $2 $1
  ${If} $2 > ${LONGEST_PATH}
    DetailPrint "$(PathTooLong)"
    Return
  ${EndIf}
  WriteRegExpandStr HKCU "${ENVIRONMENT_KEY}" "Path" "$1"
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "AddedToPath" 1
  SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
SectionEnd

; Pushes 1 when the user has a PATH of their own, else 0.
Function PathIsThere
  StrCpy $1 0
  ${Do}
    EnumRegValue $2 HKCU "${ENVIRONMENT_KEY}" $1
    ${If} $2 == ""
      Push 0
      Return
    ${EndIf}
    ${If} $2 == "Path"
      Push 1
      Return
    ${EndIf}
    IntOp $1 $1 + 1
  ${Loop}
FunctionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SectionProgram} \
    "$(ProgramSectionText)"
  !insertmacro MUI_DESCRIPTION_TEXT ${SectionPath} \
    "$(PathSectionText)"
!insertmacro MUI_FUNCTION_DESCRIPTION_END

; /NOPATH: a silent install leaves PATH alone.
Function .onInit
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/NOPATH" $1
  ${IfNot} ${Errors}
    SectionSetFlags ${SectionPath} 0
  ${EndIf}
FunctionEnd

Section "Uninstall"
  SetShellVarContext current
  Call un.CloseRunningWindows
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  Delete "$SENDTO\${PRODUCT}.lnk"
  Delete "$INSTDIR\velloran.exe"
  Delete "$INSTDIR\velloran-cli.exe"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\README.md"
  Delete "$INSTDIR\uninstall.exe"
  ; Only when nothing else was put there.
  RMDir "$INSTDIR"

  ClearErrors
  ReadRegDWORD $0 HKCU "${UNINSTALL_KEY}" "AddedToPath"
  ${If} $0 == 1
    ClearErrors
    ReadRegStr $0 HKCU "${ENVIRONMENT_KEY}" "Path"
    ${IfNot} ${Errors}
      ${un.WordAdd} "$0" ";" "-$INSTDIR" $1
      ${If} $1 == ""
        DeleteRegValue HKCU "${ENVIRONMENT_KEY}" "Path"
      ${ElseIf} $1 != $0
        WriteRegExpandStr HKCU "${ENVIRONMENT_KEY}" "Path" "$1"
      ${EndIf}
      SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
    ${EndIf}
  ${EndIf}
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
