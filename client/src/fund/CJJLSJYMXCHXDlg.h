// CJJLSJYMXCHXDlg - the fund history query ("历史交易明细查询", template
// 215): a date range (start picker 1153, one month back at first; end
// picker 1141, today), "查询" 1071 and the history list of A010 by page
// number; a page of fewer than 10 rows is the last.
//
// Query: FundChecks::CheckHistoryDates on the pickers and today (services
// clock); a refusal empties the list and resets the paging.  Otherwise page
// 1 of the range, which the paging buttons keep using until the next query.
// Paging bar (page P, last page L): all off when L is 1 or P is 0; at page 1
// first/previous off; at P = L next/last off.  Grid: 交易流水号, 交易名称,
// 基金代码, 基金名称, 申请(金/份)额 (amount "/" shares), 申请日期, 委托状态.
//
// Threading: user-interface thread only.
#pragma once

#include "CDateTimeCtrl.h"
#include "CButtonST.h"
#include "CGuiGridCtrl.h"
#include "CQueryBaseDlg.h"

class CJJLSJYMXCHXDlg : public CQueryBaseDlg {
public:
    CJJLSJYMXCHXDlg();

    BOOL OnInitDialog() override;
    int CurrentPage() const { return m_nPage; }
    int LastPage() const { return m_nLastPage; }
    CGuiGridCtrl& Grid() { return m_grid; }
    CDateTimeCtrl& BeginPicker() { return m_pickBegin; }
    CDateTimeCtrl& EndPicker() { return m_pickEnd; }
    // The grid filled from the handler's history list (also the benchmark's
    // measure of decoding into the grid).
    void FillGrid();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnQuery();
    afx_msg void OnFirstPage();
    afx_msg void OnPrevPage();
    afx_msg void OnNextPage();
    afx_msg void OnLastPage();
    DECLARE_MESSAGE_MAP()

private:
    void QueryPage();
    void Reset();
    void UpdatePaging();

    CGuiGridCtrl m_grid;
    CDateTimeCtrl m_pickBegin;
    CDateTimeCtrl m_pickEnd;
    CButtonST m_btnQuery;
    int m_nPage = 0;
    int m_nLastPage = 0;
    CString m_strBegin, m_strEnd;
};
