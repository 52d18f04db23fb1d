; The Windows installer: counter.exe with its licence and readme in
; Program Files, a Start-menu entry, and an uninstaller that Windows lists
; under its installed programs. makensis is given VERSION, ARCH (x86_64 or
; i686), FILES (the folder with counter.exe, LICENSE.txt and README.txt as
; they are installed), SOURCE (the source tree) and OUTFILE.
Unicode true
!if ${ARCH} == "x86_64"
  Target amd64-unicode
  !define PROGRAM_FILES "$PROGRAMFILES64"
!else
  Target x86-unicode
  !define PROGRAM_FILES "$PROGRAMFILES"
!endif
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Counter"

Name "Counter"
OutFile "${OUTFILE}"
InstallDir "${PROGRAM_FILES}\Counter"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
ManifestDPIAware true
LicenseData "${SOURCE}\LICENSE"
Icon "${SOURCE}\data\icons\counter.ico"
UninstallIcon "${SOURCE}\data\icons\counter.ico"
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "Counter"
VIAddVersionKey "FileDescription" "Counter installer"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "See LICENSE"

Page license
Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "Counter"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File "${FILES}\counter.exe"
  File "${FILES}\LICENSE.txt"
  File "${FILES}\README.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Counter.lnk" "$INSTDIR\counter.exe"
  !if ${ARCH} == "x86_64"
    SetRegView 64
  !endif
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Counter"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Counter developers"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\counter.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\Counter.lnk"
  Delete "$INSTDIR\counter.exe"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  !if ${ARCH} == "x86_64"
    SetRegView 64
  !endif
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
