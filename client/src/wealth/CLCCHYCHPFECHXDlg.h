// CLCCHYCHPFECHXDlg - held shares (template 190, a list page): B010 page by
// page as soon as it opens.  Columns 序号 60, 卡号 150 (masked), 产品名称 250,
// 产品代码 80, 成本金额 100, 当前余额 100, 预期年化收益率 100, 收益附加说明
// 100, 成立日 80, 到期日 80 (dates as stored); texts from HeldShareTexts.
// Query: QueryListPage on "B010" with the page, the wealth-management and
// settlement accounts; then the grid and the paging bar.
//
// Threading: user-interface thread only.
#pragma once

#include "CGuiGridCtrl.h"
#include "CListBaseDlg.h"
#include "WealthResource.h"

#include <string>
#include <vector>

class CLCCHYCHPFECHXDlg : public CListBaseDlg {
public:
    enum { IDD = IDD_LC_CHYCHPFECHX };
    CLCCHYCHPFECHXDlg() : CListBaseDlg(IDD) {}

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
