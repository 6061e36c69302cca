// CWinApp - the application object: the main window, the last step of the
// PreTranslateMessage walk, and the registry profile.
//
// One CWinApp (or derived) object exists per program; its constructor makes
// it the one AfxGetApp returns.  PreTranslateMessage is offered every key,
// mouse, posted and timer message first (see CWnd.h); the base walks the
// windows from the message's window up to m_pMainWnd and returns true when
// one of them ate it, so a derived application that watches input (an idle
// timer) looks at the message and then calls the base.
//
// The registry profile (GetProfileInt / WriteProfileInt ...) is
// mfc::CAppProfile: an ini file under the user's configuration folder.
//
// Threading: user-interface thread only.
#pragma once

#include "CCmdTarget.h"
#include "CString.h"
#include "WinCursor.h"
#include "WinIcon.h"
#include "WinTypes.h"

class CWnd;

class CWinApp : public CCmdTarget {
public:
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    CWnd* m_pMainWnd = nullptr;
    CString m_strAppName;

    virtual BOOL InitInstance() { return TRUE; }
    virtual int ExitInstance() { return 0; }
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    CWnd* GetMainWnd() const { return m_pMainWnd; }
    // The program's ICON resource / a system icon (IDI_...); shared handles
    // (see WinIcon.h).
    HICON LoadIcon(UINT nIDResource) const;
    HICON LoadIcon(LPCTSTR lpszResourceName) const;
    HICON LoadStandardIcon(LPCTSTR lpszIconName) const;

    void SetRegistryKey(LPCTSTR lpszRegistryKey);
    UINT GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault);
    BOOL WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue);
    CString GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault = nullptr);
    BOOL WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue);

    // Cursors (see WinCursor.h): a system cursor (IDC_...); the wait cursor,
    // nCode 1 begins, -1 ends, 0 restores.
    HCURSOR LoadStandardCursor(LPCTSTR lpszCursorName) const;
    virtual void DoWaitCursor(int nCode);
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
// The system message box through the services interface, captioned with
// the application name.
int AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
