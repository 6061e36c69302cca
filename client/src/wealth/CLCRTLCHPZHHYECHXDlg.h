// CLCRTLCHPZHHYECHXDlg - real-time product balances (template 217, a list
// page): the handler's QueryRealtimeBalances (B017) page by page as soon as
// it opens; the grid shows the handler's kept list.  Columns 产品名称 150,
// 产品号 100, 单号 60, 挂靠帐号 150 (masked), 当前份额 150, 待结转份额 150;
// texts from RealtimeTexts.
//
// Threading: user-interface thread only.
#pragma once

#include "CGuiGridCtrl.h"
#include "CListBaseDlg.h"
#include "WealthResource.h"

#include <string>
#include <vector>

class CLCRTLCHPZHHYECHXDlg : public CListBaseDlg {
public:
    enum { IDD = IDD_LC_RTLCHPZHHYECHX };
    CLCRTLCHPZHHYECHXDlg() : CListBaseDlg(IDD) {}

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
    int m_page = 1;
    int m_pages = 0;
};
