// CCmdTarget - the root of every class that has a message map.
//
// A message map is a static table per class, chained to the base class's
// table.  Each entry names a message (or WM_COMMAND / WM_NOTIFY with a
// notification code and a control id range) and a thunk: a plain function
// that casts the target to the class that declared the entry and calls the
// member named in the entry with the message's parameters unpacked.  The
// thunk returns true when the message counts as handled (the _EX entries
// return what their member returns).
//
// The tables are written with the macros of MessageMap.h:
//
//     BEGIN_MESSAGE_MAP(CMyDlg, CDialog)
//         ON_WM_PAINT()
//         ON_BN_CLICKED(IDC_LOGIN, &CMyDlg::OnLogin)
//         ON_MESSAGE(WM_USER + 1, &CMyDlg::OnAmountChanged)
//     END_MESSAGE_MAP()
//
// FindMessageEntry walks the chain from the most derived class to
// CCmdTarget and returns the first entry that matches.
//
// Threading: user-interface thread only.
#pragma once

#include "WinTypes.h"

class CCmdTarget;

using AFX_PMSGTHUNK = bool (*)(CCmdTarget* target, UINT message, WPARAM wParam, LPARAM lParam,
                               LRESULT* result);

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;   // window message (WM_COMMAND, WM_NOTIFY, WM_REFLECT_BASE + x ...)
    UINT nCode;      // notification code for WM_COMMAND / WM_NOTIFY, else 0
    UINT nID;        // first control id (WM_COMMAND / WM_NOTIFY)
    UINT nLastID;    // last control id of the range
    AFX_PMSGTHUNK pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

class CCmdTarget {
public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    virtual ~CCmdTarget() = default;

    // The first entry of this object's map chain for the message; for
    // WM_COMMAND and WM_NOTIFY (and their reflections) the code and the
    // control id must match too.  nullptr when none does.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT message, UINT code, UINT id) const;

    // Runs the command handler for (id, code) when the map has one.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, LRESULT* pResult = nullptr);

    // The process-wide wait cursor (see WinCursor.h).
    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
};
