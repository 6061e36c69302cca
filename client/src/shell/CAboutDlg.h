// CAboutDlg - the about box of the main window's system menu (template 100):
// the program icon, "QuorinClient 1.0 版" and the copyright line, OK.
//
// Threading: user-interface thread only.
#pragma once

#include "CDialog.h"

class CAboutDlg : public CDialog {
public:
    enum { IDD = 100 };
    explicit CAboutDlg(CWnd* pParent = nullptr) : CDialog(IDD, pParent) {}
};
