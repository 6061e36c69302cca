// CHJYJDCHXDlg - the monthly statement page ("月结单查询", template 163):
// the read-only month edit 1114 ("year-month"), its caption 1171
// "*查询月份", the button 1115 "月历" that shows or hides the month picker
// (CMonthCalendarDlg, a child placed right under the edit) and the query
// button 1071.
//
// The edit starts at the last trading date's year and month ("2026-03",
// the month keeping its zero) or, without an eight-character last trading
// date, at today's "%d-%d".  A month picked writes "%d-%d" of the year and
// month into the edit; a year button keeps the edit's month; both hide the
// picker.  "查询(Q)" runs CHJStatementQuery with the year and the two-digit
// month ("202603"); WM_USER+2 from the report window forgets the window.
//
// Threading: user-interface thread only.
#pragma once

#include "CHJStatementQuery.h"
#include "CModifyBaseDlg.h"
#include "CMonthCalendarDlg.h"

#include "CButtonST.h"
#include "CGuiEdit.h"
#include "CGuiLabel.h"

class CHJYJDCHXDlg : public CModifyBaseDlg {
public:
    enum { IDD = 163 };

    CHJYJDCHXDlg();
    ~CHJYJDCHXDlg() override;

    CString GetTitle() override { return "月结单查询"; }
    BOOL OnInitDialog() override;
    void SetHandler(CTranHandler* handler) { m_query.SetHandler(handler); }
    CReportDlg* Report() const { return m_query.Report(); }
    CMonthCalendarDlg& Picker() { return m_picker; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnQuery();
    afx_msg void OnCalendar();
    afx_msg LRESULT OnMonthPicked(WPARAM year, LPARAM month);
    afx_msg LRESULT OnReportClosed(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

    CGuiEdit m_editMonth;
    CGuiLabel m_lblMonth;
    CButtonST m_btnQuery;
    CMonthCalendarDlg m_picker;
    CHJStatementQuery m_query;
};
