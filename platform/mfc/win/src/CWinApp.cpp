/*
 * Registers the constructed app in g_app, which AfxGetApp, AfxGetMainWnd and AfxMessageBox read.
 * Profile reads and writes are forwarded to CAppProfile.
 */
#include "CWinApp.h"

#include "AppProfile.h"
#include "CWnd.h"
#include "Services.h"
#include "WndInput.h"

namespace {
CWinApp* g_app = nullptr;
}

CWinApp::CWinApp(LPCTSTR lpszAppName) : m_strAppName(lpszAppName ? lpszAppName : "")
{
    // The most recently constructed app wins.
    g_app = this;
}

CWinApp::~CWinApp()
{
    // Cleared only if this object is still the registered one.
    if (g_app == this)
        g_app = nullptr;
}

// A nonzero WalkWindows result means the message was handled.
BOOL CWinApp::PreTranslateMessage(MSG* pMsg) { return WndInput::WalkWindows(pMsg) ? TRUE : FALSE; }

// The key is not stored; profile calls reach CAppProfile regardless.
void CWinApp::SetRegistryKey(LPCTSTR) {}

UINT CWinApp::GetProfileInt(LPCTSTR section, LPCTSTR entry, int nDefault)
{
    return mfc::CAppProfile::GetProfileInt(section, entry, nDefault);
}

BOOL CWinApp::WriteProfileInt(LPCTSTR section, LPCTSTR entry, int value)
{
    return mfc::CAppProfile::WriteProfileInt(section, entry, value);
}

CString CWinApp::GetProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR def)
{
    return mfc::CAppProfile::GetProfileString(section, entry, def);
}

BOOL CWinApp::WriteProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR value)
{
    return mfc::CAppProfile::WriteProfileString(section, entry, value);
}

CWinApp* AfxGetApp() { return g_app; }

CWnd* AfxGetMainWnd() { return g_app ? g_app->m_pMainWnd : nullptr; }

int AfxMessageBox(LPCTSTR text, UINT nType, UINT)
{
    // Without an app the caption is empty.
    const char* caption = g_app ? g_app->m_strAppName.GetString() : "";
    return mfc::GetServices().MessageBox(text, caption, nType);
}
