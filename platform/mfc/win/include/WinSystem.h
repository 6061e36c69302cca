// System values and system calls outside the windows: colours, metrics, the
// work area, the shell, starting programs, the multimedia clock and the
// start-up calls of the program.
//
// System colours
//   GetSysColor(COLOR_...) is the colour of the application's palette (Qt)
//   in the role that plays the same part: COLOR_3DFACE / COLOR_BTNFACE the
//   button face, COLOR_WINDOW the base of edits and lists, COLOR_WINDOWTEXT
//   their text, COLOR_BTNTEXT button text, COLOR_HIGHLIGHT /
//   COLOR_HIGHLIGHTTEXT the selection, COLOR_GRAYTEXT disabled text,
//   COLOR_3DSHADOW dark, COLOR_3DDKSHADOW shadow, COLOR_3DHILIGHT light,
//   COLOR_3DLIGHT mid-light, COLOR_INFOBK / COLOR_INFOTEXT tool tips,
//   COLOR_HOTLIGHT links, and the caption, menu and border colours from the
//   nearest of those.  Without an application the classic defaults apply.
//   An index outside the table gives 0.
//   GetSysColorBrush gives a solid brush of that colour; it belongs to the
//   system (DeleteObject refuses it), is the same handle on every call for
//   an index, and follows palette changes.  nullptr outside the table.
//
// System metrics (GetSystemMetrics; the screen sizes are declared in CWnd.h)
//   SM_CXSCREEN / SM_CYSCREEN the screen, SM_CXFULLSCREEN / SM_CYFULLSCREEN
//   the work area (both from the services interface); SM_CXVSCROLL /
//   SM_CYHSCROLL / SM_CYVSCROLL / SM_CXHSCROLL the scroll-bar extent of the
//   style; SM_CYCAPTION the style's title-bar height; SM_CXICON / SM_CYICON
//   and SM_CXCURSOR / SM_CYCURSOR 32, SM_CXSMICON / SM_CYSMICON 16;
//   SM_CXBORDER / SM_CYBORDER 1, SM_CXEDGE / SM_CYEDGE 2, SM_CXDLGFRAME /
//   SM_CYDLGFRAME 3, SM_CXFRAME / SM_CYFRAME 4, SM_CYMENU 19.  Others: 0.
//
// SystemParametersInfo: SPI_GETWORKAREA fills a RECT with the services' work
//   area; other actions are refused (FALSE).
// ShellExecute: the "open" verb (or a null verb) on a file or address goes to
//   the services' shell open; the result is greater than 32 on success,
//   SE_ERR_NOASSOC when the shell refused, SE_ERR_ACCESSDENIED for other
//   verbs.  Parameters, folder and show command are not used.
// WinExec: starts a program without waiting, through the services' process
//   start.  The command line is split the Windows way: a quoted first token
//   is the program; unquoted, the shortest run of words ending in ".exe" is
//   the program (so a folder with blanks works), else the first word; the
//   rest are arguments (double quotes group words).  Result 33 on success,
//   ERROR_FILE_NOT_FOUND (2) when the program did not start.
// timeGetTime: milliseconds of the services' monotonic clock.
// InitCommonControlsEx, AfxOleInit, AfxInitRichEdit2: succeed and do nothing
//   (Qt registers no window classes; nothing here uses OLE or rich edits).
// SetWindowPos(hWnd, after, ...): the free form of CWnd::SetWindowPos;
//   HWND_TOPMOST / HWND_NOTOPMOST keep a shown window shown.
//
// Threading: user-interface thread only.
#pragma once

#include "WinTypes.h"

#include <string>
#include <vector>

#define COLOR_SCROLLBAR 0
#define COLOR_BACKGROUND 1
#define COLOR_DESKTOP 1
#define COLOR_ACTIVECAPTION 2
#define COLOR_INACTIVECAPTION 3
#define COLOR_MENU 4
#define COLOR_WINDOW 5
#define COLOR_WINDOWFRAME 6
#define COLOR_MENUTEXT 7
#define COLOR_WINDOWTEXT 8
#define COLOR_CAPTIONTEXT 9
#define COLOR_ACTIVEBORDER 10
#define COLOR_INACTIVEBORDER 11
#define COLOR_APPWORKSPACE 12
#define COLOR_HIGHLIGHT 13
#define COLOR_HIGHLIGHTTEXT 14
#define COLOR_BTNFACE 15
#define COLOR_3DFACE 15
#define COLOR_BTNSHADOW 16
#define COLOR_3DSHADOW 16
#define COLOR_GRAYTEXT 17
#define COLOR_BTNTEXT 18
#define COLOR_INACTIVECAPTIONTEXT 19
#define COLOR_BTNHIGHLIGHT 20
#define COLOR_BTNHILIGHT 20
#define COLOR_3DHIGHLIGHT 20
#define COLOR_3DHILIGHT 20
#define COLOR_3DDKSHADOW 21
#define COLOR_3DLIGHT 22
#define COLOR_INFOTEXT 23
#define COLOR_INFOBK 24
#define COLOR_HOTLIGHT 26
#define COLOR_GRADIENTACTIVECAPTION 27
#define COLOR_GRADIENTINACTIVECAPTION 28
#define COLOR_MENUHILIGHT 29
#define COLOR_MENUBAR 30

#define SM_CXVSCROLL 2
#define SM_CYHSCROLL 3
#define SM_CYCAPTION 4
#define SM_CXBORDER 5
#define SM_CYBORDER 6
#define SM_CXDLGFRAME 7
#define SM_CYDLGFRAME 8
#define SM_CXICON 11
#define SM_CYICON 12
#define SM_CXCURSOR 13
#define SM_CYCURSOR 14
#define SM_CYMENU 15
#define SM_CYVSCROLL 20
#define SM_CXHSCROLL 21
#define SM_CXFRAME 32
#define SM_CYFRAME 33
#define SM_CXEDGE 45
#define SM_CYEDGE 46
#define SM_CXSMICON 49
#define SM_CYSMICON 50

#define SPI_GETWORKAREA 0x0030

#define SE_ERR_ACCESSDENIED 5
#define SE_ERR_NOASSOC 31
#ifndef ERROR_FILE_NOT_FOUND
#define ERROR_FILE_NOT_FOUND 2L
#endif

#define ICC_LISTVIEW_CLASSES 0x00000001
#define ICC_TREEVIEW_CLASSES 0x00000002
#define ICC_BAR_CLASSES 0x00000004
#define ICC_TAB_CLASSES 0x00000008
#define ICC_UPDOWN_CLASS 0x00000010
#define ICC_PROGRESS_CLASS 0x00000020
#define ICC_HOTKEY_CLASS 0x00000040
#define ICC_ANIMATE_CLASS 0x00000080
#define ICC_WIN95_CLASSES 0x000000FF
#define ICC_DATE_CLASSES 0x00000100
#define ICC_USEREX_CLASSES 0x00000200
#define ICC_COOL_CLASSES 0x00000400
#define ICC_STANDARD_CLASSES 0x00004000

struct INITCOMMONCONTROLSEX {
    DWORD dwSize;
    DWORD dwICC;
};
typedef INITCOMMONCONTROLSEX* LPINITCOMMONCONTROLSEX;

DWORD GetSysColor(int nIndex);
HBRUSH GetSysColorBrush(int nIndex);
BOOL SystemParametersInfo(UINT uiAction, UINT uiParam, void* pvParam, UINT fWinIni);
HINSTANCE ShellExecute(HWND hwnd, LPCTSTR lpOperation, LPCTSTR lpFile, LPCTSTR lpParameters, LPCTSTR lpDirectory,
                       int nShowCmd);
UINT WinExec(LPCTSTR lpCmdLine, UINT uCmdShow);
DWORD timeGetTime();
BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* picce);
BOOL AfxOleInit();
BOOL AfxInitRichEdit2();

namespace mfc {
/// The program and arguments of a command line, split as WinExec does.
std::vector<std::string> SplitCommandLine(const char* commandLine);
}  // namespace mfc
