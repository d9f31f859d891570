; The setup program of 晴簷帳務系統 for 64-bit Windows 10 and 11.
; makensis -DVERSION=3.05 -DPACKAGE=<the laid-out program> -DPICTURES=<the build's pictures> -DOUTPUT=<setup.exe>
;   qorin.nsi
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
VIAddVersionKey /LANG=1028 "LegalCopyright" "© 岱沐商業銀行"

Var DataFolder

; The program's own icon and pictures, drawn from its emblem as it builds.
!define MUI_ICON "${PICTURES}/qorin.ico"
!define MUI_UNICON "${PICTURES}/qorin.ico"
!define MUI_HEADERIMAGE
!define MUI_HEADERIMAGE_RIGHT
!define MUI_HEADERIMAGE_BITMAP "${PICTURES}/setup-header.bmp"
!define MUI_HEADERIMAGE_UNBITMAP "${PICTURES}/setup-header.bmp"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${PICTURES}/setup-welcome.bmp"

!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_WELCOME
!define MUI_DIRECTORYPAGE_TEXT_TOP "程式將安裝在下列資料夾。帳務資料不放在這裡，而放在下一步所選的資料夾。"
!insertmacro MUI_PAGE_DIRECTORY
; The examples stand on a line of their own, where no line break can cut a path in two.
!define MUI_PAGE_HEADER_TEXT "選擇帳務資料的資料夾"
!define MUI_PAGE_HEADER_SUBTEXT "帳務資料存放在這個資料夾，程式也在這個資料夾中啟動。"
!define MUI_DIRECTORYPAGE_TEXT_TOP "請選擇存放帳務資料的資料夾。空的資料夾在第一次啟動時會安裝資料庫。$\r$\n數台電腦共用資料時，每台都選檔案伺服器上的同一個共用資料夾，例如：$\r$\n\\伺服器\共用\帳務　或已對應的磁碟機　Z:\帳務"
!define MUI_DIRECTORYPAGE_TEXT_DESTINATION "帳務資料的資料夾"
!define MUI_DIRECTORYPAGE_VARIABLE $DataFolder
!define MUI_DIRECTORYPAGE_VERIFYONLEAVE
!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowDataFolderPage
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
; Chinese sets no blank before its full stop, which the language file's own text does.
!define MUI_FINISHPAGE_TEXT "已在電腦安裝${PRODUCT}。$\r$\n按 [完成(F)] 關閉安裝程式。"
!define MUI_FINISHPAGE_TEXT_REBOOT "電腦需要重新開機，才能完成安裝${PRODUCT}。要馬上重新開機嗎？"
!define MUI_FINISHPAGE_RUN "$INSTDIR\qorin.exe"
!define MUI_FINISHPAGE_RUN_FUNCTION StartInDataFolder
!insertmacro MUI_PAGE_FINISH

!define MUI_UNCONFIRMPAGE_TEXT_TOP "將從下列資料夾移除${PRODUCT}的程式。帳務資料的資料夾和其中的帳務資料都會保留。"
!define MUI_PAGE_HEADER_SUBTEXT "自電腦解除安裝${PRODUCT}。"
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "TradChinese"
; The window is measured in its font: at the language's 9 points it stands some 757 pixels high at 150 %,
; over the taskbar of a screen 768 pixels high; at 8 points it keeps clear of it.
SetFont /LANG=${LANG_TRADCHINESE} "新細明體" 8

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

; The space that the page would show is the program's, which goes into the other folder.
Function ShowDataFolderPage
  FindWindow $0 "#32770" "" $HWNDPARENT
  GetDlgItem $1 $0 1023  ; the space required
  ShowWindow $1 ${SW_HIDE}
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
    MessageBox MB_ICONSTOP "無法建立帳務資料的資料夾 $DataFolder，請檢查路徑與權限。" /SD IDOK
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
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\qorin.exe,0"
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
