// CLCLSJYMXCHXDlg - transaction history (template 192, a query page with two
// criteria rows): dates 1221 (开始日期) and 1223 (结束日期), query button
// 1071, grid 1334 with the columns of today's page.
//
// Opening sends nothing: the paging bar is off with "无记录", the last date is
// yesterday and the first date a month before today (services clock).  The
// query button starts at page 1; every query, paging included, first checks
// the dates (CheckHistoryRange with today); a refused range shows its
// message (error icon, OK only) and empties the result (ClearResult).
// Otherwise QueryListPage on "B008" with the pickers' dates.
//
// Threading: user-interface thread only.
#pragma once

#include "CButtonST.h"
#include "CDateTimeCtrl.h"
#include "CGuiGridCtrl.h"
#include "CGuiLabel.h"
#include "CQueryBaseDlg.h"
#include "WealthResource.h"

#include <string>
#include <vector>

class CLCLSJYMXCHXDlg : public CQueryBaseDlg {
public:
    enum { IDD = IDD_LC_LSJYMXCHX };
    CLCLSJYMXCHXDlg() : CQueryBaseDlg(IDD) {}

    BOOL OnInitDialog() override;
    int Page() const { return m_page; }
    int Pages() const { return m_pages; }
    CGuiGridCtrl& Grid() { return m_grid; }
    CDateTimeCtrl& FromPicker() { return m_from; }
    CDateTimeCtrl& ToPicker() { return m_to; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool Query();
    void Refresh();
    void ClearResult();
    afx_msg void OnQuery();
    afx_msg void OnFirstPage();
    afx_msg void OnPrevPage();
    afx_msg void OnNextPage();
    afx_msg void OnLastPage();
    DECLARE_MESSAGE_MAP()

private:
    CGuiGridCtrl m_grid;
    CDateTimeCtrl m_from;
    CDateTimeCtrl m_to;
    CGuiLabel m_capFrom;
    CGuiLabel m_capTo;
    CButtonST m_btnQuery;
    std::vector<std::string> m_rows;
    int m_page = 1;
    int m_pages = 0;
};
