// CHJRJDCHXDlg - the daily statement page ("日结单查询", template 162): the
// date picker 1113 (the gold login's last trading date when that is an
// eight-character date, otherwise today), its caption 1171 "*查询日期"
// drawn right-aligned and the query button 1071; the close button 1063
// stays hidden.
//
// "查询(Q)" and WM_USER+26 (posted by the gold business page when the
// customer follows the reminder of an unconfirmed statement) run the query
// of CHJStatementQuery with the picker's date as "%Y%m%d"; WM_USER+2 from
// the report window forgets the window.
//
// Threading: user-interface thread only.
#pragma once

#include "CHJStatementQuery.h"
#include "CModifyBaseDlg.h"

#include "CButtonST.h"
#include "CDateTimeCtrl.h"
#include "CGuiLabel.h"

class CHJRJDCHXDlg : public CModifyBaseDlg {
public:
    enum { IDD = 162 };

    CHJRJDCHXDlg();
    ~CHJRJDCHXDlg() override;

    CString GetTitle() override { return "日结单查询"; }
    BOOL OnInitDialog() override;
    void SetHandler(CTranHandler* handler) { m_query.SetHandler(handler); }
    CReportDlg* Report() const { return m_query.Report(); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnQuery();
    afx_msg LRESULT OnReportClosed(WPARAM, LPARAM);
    afx_msg LRESULT OnRunQuery(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

    CDateTimeCtrl m_date;
    CGuiLabel m_lblDate;
    CButtonST m_btnQuery;
    CHJStatementQuery m_query;
};
