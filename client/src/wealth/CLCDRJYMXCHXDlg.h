// CLCDRJYMXCHXDlg - today's transactions (template 191, a list page): B008
// with today's date (services clock) as first and last date, page by page as
// soon as it opens.  Columns 序号 40, 产品名称 250, 交易时间 120, 状态 80,
// 卡号 120 (masked), 交易类别 120, 成交金额 80, 当前余额 80, 交易渠道 80;
// texts from TransactionTexts.  Query: QueryListPage on "B008".
//
// Threading: user-interface thread only.
#pragma once

#include "CGuiGridCtrl.h"
#include "CListBaseDlg.h"
#include "WealthResource.h"

#include <string>
#include <vector>

class CLCDRJYMXCHXDlg : public CListBaseDlg {
public:
    enum { IDD = IDD_LC_DRJYMXCHX };
    CLCDRJYMXCHXDlg() : CListBaseDlg(IDD) {}

    BOOL OnInitDialog() override;
    int Page() const { return m_page; }
    int Pages() const { return m_pages; }
    CGuiGridCtrl& Grid() { return m_grid; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void Query();
    void Refresh();
    afx_msg void OnFirstPage();
    afx_msg void OnPrevPage();
    afx_msg void OnNextPage();
    afx_msg void OnLastPage();
    DECLARE_MESSAGE_MAP()

private:
    CGuiGridCtrl m_grid;
    std::vector<std::string> m_rows;
    int m_page = 1;
    int m_pages = 0;
};
