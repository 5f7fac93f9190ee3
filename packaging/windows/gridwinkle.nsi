; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer: Gridwinkle for every user of the machine under Program Files, a
; Start menu shortcut, the .qzl file type, and an uninstaller that takes all of it away.
; scripts/package-windows.sh defines VERSION, VIVERSION (the same in four numbers), STAGE
; (the files, as in the portable zip), ICON, LICENSE, OUTFILE and GENERATED (a folder with
; files.nsh, unfiles.nsh and languages.nsh).
; A 64-bit installer, as the program is: it runs where the program runs, Wine included.
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include MUI2.nsh
!include x64.nsh
!include FileFunc.nsh

!define NAME "Gridwinkle"
!define PUBLISHER "The Gridwinkle developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Gridwinkle"
!define PROGID "Gridwinkle.Snapshot"

Name "${NAME}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${NAME}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${NAME} ${VERSION}"

VIProductVersion "${VIVERSION}"
VIAddVersionKey /LANG=0 "ProductName" "${NAME}"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "FileDescription" "${NAME} installer"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "Copyright 2026 ${PUBLISHER}, GPL-3.0-or-later"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_LANGDLL_ALLLANGUAGES
; The language chosen, for the uninstaller; in the key that the uninstaller removes.
!define MUI_LANGDLL_REGISTRY_ROOT HKLM
!define MUI_LANGDLL_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MUI_LANGDLL_REGISTRY_VALUENAME "Installer Language"
!define MUI_FINISHPAGE_RUN "$INSTDIR\gridwinkle.exe"
!define MUI_FINISHPAGE_RUN_PARAMETERS "--launcher"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; English first, then every language that the program itself ships (languages.nsh
; defines GW_LANGUAGES when there is any).
!insertmacro MUI_LANGUAGE "English"
!include "${GENERATED}/languages.nsh"
!insertmacro MUI_RESERVEFILE_LANGDLL

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_OK|MB_ICONSTOP "${NAME} needs a 64-bit Windows." /SD IDOK
    Abort
  ${EndIf}
  SetRegView 64
  SetShellVarContext all
  !ifdef GW_LANGUAGES
    !insertmacro MUI_LANGDLL_DISPLAY
  !endif
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
  !ifdef GW_LANGUAGES
    !insertmacro MUI_UNGETLANGUAGE
  !endif
FunctionEnd

Section "Install"
  ; Exactly the files of the portable zip, each named, so that the uninstaller can take
  ; away these and nothing else from a folder that the user may have chosen.
  !include "${GENERATED}/files.nsh"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; Started from the Start menu, the program works in a folder of the user's own.
  CreateShortCut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\gridwinkle.exe" "--launcher" "$INSTDIR\gridwinkle.exe" 0

  ; The .qzl file type, opening in Gridwinkle with its icon.
  WriteRegStr HKLM "Software\Classes\${PROGID}" "" "Gridwinkle board"
  WriteRegStr HKLM "Software\Classes\${PROGID}\DefaultIcon" "" '"$INSTDIR\gridwinkle.exe",0'
  WriteRegStr HKLM "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\gridwinkle.exe" --launcher "%1"'
  WriteRegStr HKLM "Software\Classes\.qzl" "" "${PROGID}"
  WriteRegStr HKLM "Software\Classes\.qzl" "Content Type" "application/x-gridwinkle-snapshot"
  WriteRegStr HKLM "Software\Classes\.qzl\OpenWithProgids" "${PROGID}" ""
  WriteRegStr HKLM "Software\Classes\Applications\gridwinkle.exe\shell\open\command" "" '"$INSTDIR\gridwinkle.exe" --launcher "%1"'
  WriteRegStr HKLM "Software\Classes\Applications\gridwinkle.exe\SupportedTypes" ".qzl" ""

  ; Apps & features.
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\gridwinkle.exe",0'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "URLInfoAbout" "https://gridwinkle.org/"
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" "$0"

  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
  !include "${GENERATED}/unfiles.nsh"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${NAME}.lnk"

  DeleteRegKey HKLM "Software\Classes\${PROGID}"
  DeleteRegKey HKLM "Software\Classes\Applications\gridwinkle.exe"
  DeleteRegValue HKLM "Software\Classes\.qzl\OpenWithProgids" "${PROGID}"
  DeleteRegKey /ifempty HKLM "Software\Classes\.qzl\OpenWithProgids"
  ; The type's default and its content type stay when another program has taken it over.
  ReadRegStr $0 HKLM "Software\Classes\.qzl" ""
  ${If} $0 == "${PROGID}"
    DeleteRegValue HKLM "Software\Classes\.qzl" ""
    DeleteRegValue HKLM "Software\Classes\.qzl" "Content Type"
  ${EndIf}
  DeleteRegKey /ifempty HKLM "Software\Classes\.qzl"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"

  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
