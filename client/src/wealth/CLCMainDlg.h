// CLCMainDlg - the wealth-management business page (template 118): the
// navigation tree of the business's functions, three quick buttons and the
// one open function page.
//
// Tree (top level, item data in brackets): 新开单买入 (1), 追加买入 (2),
// 赎回 (3), 买入撤销 (4), 赎回撤销 (5), 持有产品份额查询 (6), 当日交易明细查询
// (7), 历史交易明细查询 (8), 实时产品账户余额查询 (11).  Item data 9 (product
// details) and 10 (settlement-account change) open through OpenFunction
// only; the tree offers neither.  Quick buttons: 1 new purchase, 2
// redemption, 3 held shares (skin pictures 理财新开单买入, 理财赎回,
// 理财持有产品份额查询, "_1" then "_2" to SkinButtonImages as on the fund
// page: "_1" under the mouse, "_2" otherwise).  Instructions use
// the keys "LC" + item data.
//
// OpenFunction(data, text) closes the open page, makes the page of the data
// (1 to 11; any other data makes none), shows and places it, then the
// instruction and the status "连接".
//
// Threading: user-interface thread only.
#pragma once

#include "CMainBaseDlg.h"

class CLCMainDlg : public CMainBaseDlg {
public:
    CLCMainDlg();

    CString GetBusinessTitle() override { return "理财业务"; }
    void OnQuickButton1() override;
    void OnQuickButton2() override;
    void OnQuickButton3() override;
    void OpenFunction(int itemData, const CString& itemText);

    BOOL OnInitDialog() override;

    // The page of item data 1..11 (tests and the main page); null for
    // other data.
    static CDialog* MakeFunctionPage(int itemData, CWnd* parent);

protected:
    CDialog* CreateChildPage(int itemNo) override;

    afx_msg void OnTreeSelection(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    void BuildTree();
    bool m_building = false;   // the tree's first item becomes current by itself
};
