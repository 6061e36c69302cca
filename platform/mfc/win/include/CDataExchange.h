// CDataExchange - one run of a window's DoDataExchange (UpdateData): binding
// controls to objects (DDX_Control) and moving values between controls and
// members.  m_bSaveAndValidate is true when values go from the controls to
// the members.
//
// A control id that the window does not have makes the exchange fail
// (Failed(), UpdateData returns FALSE) and is written to standard error
// with the id; nothing is thrown.  DDX_Control binds a control object only
// once: an object that already has a window is left alone.
//
// Threading: user-interface thread only.
#pragma once

#include "CString.h"
#include "WinTypes.h"

class CWnd;

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate) : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;

    // The control with that id, or nullptr (and the exchange fails).
    CWnd* PrepareCtrl(int nIDC);
    void Fail() { m_failed = true; }
    bool Failed() const { return m_failed; }

private:
    bool m_failed = false;
};

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// The checked button of the radio group that starts at nIDC (-1: none).
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
// Fails a save when the text is longer than nChars bytes.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);
