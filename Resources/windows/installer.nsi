; Orvane's Windows installer: the VST3 bundle where hosts look for it, the app and the
; command-line programs in Program Files, a Start menu entry, and the programs folder on
; the system PATH as an option. Built by cmake/WindowsInstaller.cmake:
;   makensis -DVERSION=0.1.0 -DOUTFILE=setup.exe -DBUNDLE=Orvane.vst3 -DSTANDALONE=Orvane.exe
;            -DHOST=orvane-host.exe -DCONVERTER=orvane-hrtf-convert.exe
;            -DREADER=orvane-sofa-reader.exe -DGPL_TEXT=/usr/share/common-licenses/GPL-3 installer.nsi
;
;   setup.exe /S [/ADDTOPATH] [/D=FOLDER]     installs silently (/D last, without quotes)
;   uninstall.exe /S                          removes everything it installed

!macro Require DEFINE
    !ifndef ${DEFINE}
        !error "-D${DEFINE}=... is missing (see the head of this script)"
    !endif
!macroend
!insertmacro Require VERSION
!insertmacro Require OUTFILE
!insertmacro Require BUNDLE
!insertmacro Require STANDALONE
!insertmacro Require HOST
!insertmacro Require CONVERTER
!insertmacro Require READER
!insertmacro Require GPL_TEXT

; A 64-bit installer: it runs where the 64-bit plug-in does, and sees the 64-bit folders
; and registry without redirection.
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel admin
SetCompressor /SOLID lzma

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include Sections.nsh
!include WinMessages.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvane"
!define ENVIRONMENT_KEY "SYSTEM\CurrentControlSet\Control\Session Manager\Environment"
!define DEFAULT_INSTDIR "$PROGRAMFILES64\Kestrix\Orvane"
!define VST3_DIR "$COMMONFILES64\VST3"
!define SHORTCUT "$SMPROGRAMS\Orvane.lnk"

Name "Orvane"
OutFile "${OUTFILE}"
InstallDir "${DEFAULT_INSTDIR}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" InstallLocation
BrandingText "Kestrix Orvane ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey ProductName "Orvane"
VIAddVersionKey ProductVersion "${VERSION}"
VIAddVersionKey FileVersion "${VERSION}"
VIAddVersionKey CompanyName "Kestrix"
VIAddVersionKey FileDescription "Orvane ${VERSION} setup"
VIAddVersionKey LegalCopyright "Kestrix, GNU General Public License version 3"

; orvane.ico holds the app's icons of Resources/linux/icons from 16 to 256 pixels as drawn,
; made with ImageMagick: convert orvane-{16,24,32,48,64,128,256}.png orvane.ico
!define MUI_ICON orvane.ico
!define MUI_UNICON orvane.ico
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC
; The GPL asks for no acceptance: the licence page is read, not agreed to.
!define MUI_LICENSEPAGE_TEXT_TOP "Orvane is free software under the GNU GPL version 3. The factory HRTF sets keep their own licences: see COPYRIGHT.txt in the programs folder."
!define MUI_LICENSEPAGE_TEXT_BOTTOM "You need not accept this licence to install or use Orvane; it says what you may do when you share or change it."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${GPL_TEXT}"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE English

; The files of the programs folder, one list for installing and removing them.
!macro ForEachProgramFile ACTION
    !insertmacro ${ACTION} "${STANDALONE}" Orvane.exe
    !insertmacro ${ACTION} "${HOST}" orvane-host.exe
    !insertmacro ${ACTION} "${CONVERTER}" orvane-hrtf-convert.exe
    !insertmacro ${ACTION} "${READER}" orvane-sofa-reader.exe
    !insertmacro ${ACTION} orvane.ico orvane.ico
    !insertmacro ${ACTION} ../linux/copyright COPYRIGHT.txt
    !insertmacro ${ACTION} "${GPL_TEXT}" LICENSE.txt
    !insertmacro ${ACTION} ../hrtf/README.md HRTF-PROFILES.txt
!macroend
!macro InstallProgramFile SOURCE NAME
    File "/oname=${NAME}" "${SOURCE}"
!macroend
!macro RemoveProgramFile SOURCE NAME
    Delete "$INSTDIR\${NAME}"
!macroend

; PATH DIR -> PATH without its entries equal to DIR (ignoring case, as Windows does); every
; other entry, empty ones included, stays as it was.
!macro DefinePathWithout UN
Function ${UN}PathWithout
    Exch $1
    Exch
    Exch $0
    Push $2 ; the entries kept
    Push $3 ; the entry being read
    Push $4 ; its next character
    Push $5 ; that character's index
    Push $6 ; the separator before the next entry kept
    StrCpy $2 ""
    StrCpy $3 ""
    StrCpy $5 0
    StrCpy $6 ""
    ${Do}
        StrCpy $4 $0 1 $5
        ${If} $4 == ";"
        ${OrIf} $4 == ""
            ${If} $3 != $1
                StrCpy $2 "$2$6$3"
                StrCpy $6 ";"
            ${EndIf}
            ${If} $4 == ""
                ${Break}
            ${EndIf}
            StrCpy $3 ""
        ${Else}
            StrCpy $3 "$3$4"
        ${EndIf}
        IntOp $5 $5 + 1
    ${Loop}
    Pop $6
    Pop $5
    Pop $4
    Pop $3
    Exch $2
    Exch
    Pop $0
    Exch
    Pop $1
FunctionEnd
!macroend
!insertmacro DefinePathWithout ""
!insertmacro DefinePathWithout "un."

Function AnnounceEnvironmentChange
    SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
FunctionEnd
Function un.AnnounceEnvironmentChange
    SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
FunctionEnd

Section "Orvane: VST3 plug-in, app and command-line programs" SecMain
    SectionIn RO
    SetOutPath "${VST3_DIR}\Orvane.vst3"
    File /r "${BUNDLE}/*"
    ; Explorer shows the bundle's icon (JUCE's desktop.ini) only on a system folder.
    ${If} ${FileExists} "${VST3_DIR}\Orvane.vst3\desktop.ini"
        SetFileAttributes "${VST3_DIR}\Orvane.vst3\desktop.ini" SYSTEM|HIDDEN
        SetFileAttributes "${VST3_DIR}\Orvane.vst3" SYSTEM
    ${EndIf}

    SetOutPath "$INSTDIR"
    !insertmacro ForEachProgramFile InstallProgramFile
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortCut "${SHORTCUT}" "$INSTDIR\Orvane.exe" "" "$INSTDIR\orvane.ico" 0 \
        SW_SHOWNORMAL "" "Moves a sound around the listener"

    WriteRegStr HKLM "${UNINSTALL_KEY}" DisplayName "Orvane"
    WriteRegStr HKLM "${UNINSTALL_KEY}" DisplayVersion "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" Publisher "Kestrix"
    WriteRegStr HKLM "${UNINSTALL_KEY}" URLInfoAbout "https://kestrix.audio"
    WriteRegStr HKLM "${UNINSTALL_KEY}" DisplayIcon "$INSTDIR\orvane.ico"
    WriteRegStr HKLM "${UNINSTALL_KEY}" InstallLocation "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" UninstallString '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" QuietUninstallString '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" NoModify 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" NoRepair 1
    SectionGetSize ${SecMain} $0
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" EstimatedSize $0
SectionEnd

; NSIS strings hold NSIS_MAX_STRLEN characters with their terminator: a PATH that would
; not fit with the separator and the folder is left alone rather than cut short.
!define /math PATH_ROOM ${NSIS_MAX_STRLEN} - 1
Section /o "Add the programs folder to the system PATH" SecPath
    ClearErrors
    ReadRegStr $0 HKLM "${ENVIRONMENT_KEY}" Path
    ${If} ${Errors}
        MessageBox MB_ICONEXCLAMATION|MB_OK \
            "The system PATH could not be read (too long?): add $INSTDIR to it yourself." /SD IDOK
        Return
    ${EndIf}
    Push $0
    Push $INSTDIR
    Call PathWithout
    Pop $1
    ${If} $1 != $0
        DetailPrint "$INSTDIR is already on the system PATH"
        Return
    ${EndIf}
    StrLen $2 $0
    StrLen $3 $INSTDIR
    IntOp $2 $2 + $3
    ${If} $2 >= ${PATH_ROOM}
        MessageBox MB_ICONEXCLAMATION|MB_OK \
            "The system PATH is too long to be changed here: add $INSTDIR to it yourself." /SD IDOK
        Return
    ${EndIf}
    ; A PATH that ends with a separator keeps ending with one, so that no empty entry
    ; appears and the uninstaller gives back the same text.
    StrCpy $3 $0 "" -1
    ${If} $0 == ""
        StrCpy $1 "$INSTDIR"
    ${ElseIf} $3 == ";"
        StrCpy $1 "$0$INSTDIR;"
    ${Else}
        StrCpy $1 "$0;$INSTDIR"
    ${EndIf}
    WriteRegExpandStr HKLM "${ENVIRONMENT_KEY}" Path $1
    ; The uninstaller removes exactly this entry, and only when the installer added it.
    WriteRegStr HKLM "${UNINSTALL_KEY}" PathEntry "$INSTDIR"
    Call AnnounceEnvironmentChange
SectionEnd

Function .onInit
    SetRegView 64
    SetShellVarContext all
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/ADDTOPATH" $1
    ${IfNot} ${Errors}
        !insertmacro SelectSection ${SecPath}
    ${EndIf}
FunctionEnd

Function un.onInit
    SetRegView 64
    SetShellVarContext all
FunctionEnd

Function un.RemovePathEntry
    ReadRegStr $2 HKLM "${UNINSTALL_KEY}" PathEntry
    ${IfThen} $2 == "" ${|} Return ${|}
    ClearErrors
    ReadRegStr $0 HKLM "${ENVIRONMENT_KEY}" Path
    ${If} ${Errors}
        DetailPrint "The system PATH could not be read: remove $2 from it yourself."
        Return
    ${EndIf}
    Push $0
    Push $2
    Call un.PathWithout
    Pop $1
    ${If} $1 != $0
        WriteRegExpandStr HKLM "${ENVIRONMENT_KEY}" Path $1
        Call un.AnnounceEnvironmentChange
    ${EndIf}
FunctionEnd

; Only what the installer put there: the programs folder may be one the user chose.
Section Uninstall
    Call un.RemovePathEntry
    Delete "${SHORTCUT}"
    RMDir /r "${VST3_DIR}\Orvane.vst3"
    RMDir "${VST3_DIR}"
    !insertmacro ForEachProgramFile RemoveProgramFile
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    ${If} $INSTDIR == "${DEFAULT_INSTDIR}"
        RMDir "$PROGRAMFILES64\Kestrix"
    ${EndIf}
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
