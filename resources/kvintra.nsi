; Kvintra's Windows installer, in Swedish: installs Kvintra.exe and kvintra-calc.exe (the
; calculation from the command line) to Program Files\Kvintra (or to the folder of an earlier
; install), a Start-menu shortcut, and an uninstaller registered
; in the system's list of installed programs with its icon, version and publisher. Neither
; the installer nor the uninstaller goes on while Kvintra runs: they ask the user to close
; it, and silently (/S) they change nothing and end with exit code 2. The uninstaller ends
; with exit code 1, and keeps its entry and shortcut, if a file could not be removed.
; Built by CMake's windows_packages target:
;   makensis -DPRODUCT=Kvintra -DPUBLISHER=Brivena -DVERSION=1.0.0 -DEXE=Kvintra.exe
;            -DCALC=kvintra-calc.exe -DICON=kvintra.ico -DOUTFILE=setup.exe kvintra.nsi
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
; The files' own times stay out of the installer: the same commit makes the same installer.
SetDateSave off

!include "MUI2.nsh"

!define PROGRAM "${PRODUCT}.exe"
!define CALC_PROGRAM "kvintra-calc.exe"
!define UNINSTALLER "Avinstallera ${PRODUCT}.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
; The class of Kvintra's window (TForm1 in src/win32/Unit1.h): how a running Kvintra is found.
!define WINDOW_CLASS "TForm1"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
; An earlier install's folder, so that a new version replaces it rather than making a copy.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
BrandingText "${PRODUCT} ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM}"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Swedish"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_SWEDISH} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_SWEDISH} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_SWEDISH} "LegalCopyright" "© ${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_SWEDISH} "FileDescription" "Installationsprogram för ${PRODUCT}"
VIAddVersionKey /LANG=${LANG_SWEDISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SWEDISH} "ProductVersion" "${VERSION}"

; Until Kvintra is closed: asks to close it (retry or cancel); silently, ends with code 2.
!macro WaitUntilClosed un
Function ${un}WaitUntilClosed
    retry:
        FindWindow $0 "${WINDOW_CLASS}" "${PRODUCT}"
        StrCmp $0 0 closed
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
            "${PRODUCT} körs. Stäng ${PRODUCT} och försök igen." /SD IDCANCEL IDRETRY retry
        SetErrorLevel 2
        Quit
    closed:
FunctionEnd
!macroend
!insertmacro WaitUntilClosed ""
!insertmacro WaitUntilClosed "un."

Function .onInit
    SetRegView 64
    SetShellVarContext all
    Call WaitUntilClosed
FunctionEnd

Function un.onInit
    SetRegView 64
    SetShellVarContext all
    Call un.WaitUntilClosed
FunctionEnd

Section "${PRODUCT}"
    SetOutPath "$INSTDIR"
    File "${EXE}"
    File "${CALC}"
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\${PROGRAM}"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM},0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    Delete "$INSTDIR\${PROGRAM}"
    Delete "$INSTDIR\${CALC_PROGRAM}"
    ; A program that could not be removed keeps its entry and shortcut: nothing is orphaned.
    IfFileExists "$INSTDIR\${PROGRAM}" 0 removed
        SetErrorLevel 1
        Abort "${PROGRAM} kunde inte tas bort."
    removed:
    Delete "$INSTDIR\${UNINSTALLER}"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
