; The setup program of 晴簷帳務系統 for 64-bit Windows 10 and 11.
; makensis -DVERSION=3.05 -DPACKAGE=<the laid-out program> -DOUTPUT=<setup.exe> qorin.nsi
; Silent: qorin-setup.exe /S [/DATA=<data folder>] [/D=<program folder>]   (/D= comes last, unquoted;
; the data folder may be quoted)

Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include MUI2.nsh
!include FileFunc.nsh

!define PRODUCT "晴簷帳務系統"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Qorin"

Name "${PRODUCT}"
OutFile "${OUTPUT}"
InstallDir "$PROGRAMFILES64\Qorin"
BrandingText "${PRODUCT} ${VERSION}"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1028 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1028 "FileDescription" "${PRODUCT} 安裝程式"
VIAddVersionKey /LANG=1028 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1028 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1028 "CompanyName" "岱沐商業銀行"
VIAddVersionKey /LANG=1028 "LegalCopyright" "岱沐商業銀行"

Var DataFolder

!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_WELCOME
!define MUI_DIRECTORYPAGE_TEXT_TOP "程式將安裝在下列資料夾. 資料不在這裡, 而在下一步所選的資料夾."
!insertmacro MUI_PAGE_DIRECTORY
!define MUI_PAGE_HEADER_TEXT "選擇資料資料夾"
!define MUI_PAGE_HEADER_SUBTEXT "帳務資料存放的資料夾, 程式即在此資料夾中啟動."
!define MUI_DIRECTORYPAGE_TEXT_TOP "請選擇存放帳務資料的資料夾. 數台電腦共用資料時, 請選擇檔案伺服器上的共用資料夾 (例如 \\伺服器\共用\帳務, 或已對應的磁碟機 Z:\帳務), 每台電腦都選同一個. 空的資料夾在第一次啟動時會安裝資料庫."
!define MUI_DIRECTORYPAGE_TEXT_DESTINATION "資料資料夾"
!define MUI_DIRECTORYPAGE_VARIABLE $DataFolder
!define MUI_DIRECTORYPAGE_VERIFYONLEAVE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\qorin.exe"
!define MUI_FINISHPAGE_RUN_FUNCTION StartInDataFolder
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "TradChinese"

Function .onInit
  SetRegView 64
  StrCpy $DataFolder "C:\QORIN"
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/DATA=" $1
  ${IfNot} ${Errors}
    StrCpy $DataFolder $1
    StrCpy $2 $1 1
    ${If} $2 == '"'  ; /DATA="C:\帳務 資料"
      StrCpy $DataFolder $1 -1 1
    ${EndIf}
  ${EndIf}
FunctionEnd

Function StartInDataFolder
  SetOutPath $DataFolder
  Exec '"$INSTDIR\qorin.exe"'
FunctionEnd

Section
  SetOutPath $INSTDIR
  File /r "${PACKAGE}\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ClearErrors
  CreateDirectory $DataFolder
  ${If} ${Errors}
    MessageBox MB_ICONSTOP "無法建立資料資料夾 $DataFolder, 請檢查路徑與權限." /SD IDOK
    Abort
  ${EndIf}
  ; The shortcut starts the program in the data folder, which is the folder that it is started in.
  SetShellVarContext all
  SetOutPath $DataFolder
  CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\qorin.exe" "" "$INSTDIR\qorin.exe" 0
  SetOutPath $INSTDIR

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "岱沐商業銀行"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\qorin.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

; The data folder and its database stay: they are the office's books.
Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  RMDir /r "$INSTDIR\platforms"
  RMDir /r "$INSTDIR\styles"
  RMDir /r "$INSTDIR\translations"
  RMDir /r "$INSTDIR\fonts"
  Delete "$INSTDIR\*.exe"
  Delete "$INSTDIR\*.com"
  Delete "$INSTDIR\*.dll"
  Delete "$INSTDIR\qt.conf"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
