// CJJMainDlg - the fund business page ("基金业务"): the business page frame
// (CMainBaseDlg, template 118, business index 1, instruction keys "JJ" +
// item data) with the fund tree and three quick buttons.
//
// Tree (text, item data, page, template):
//   买入 1 CJJMRDlg 206 · 赎回 2 CJJSHHDlg 207 · 撤单 3 CJJCHDDlg 208 ·
//   定投 4 (folder, collapsed): 申请 5 CJJDTSHQDlg 209, 修改 6 CJJDTXGDlg 210,
//   暂停/恢复/撤销 7 CJJDTZTDlg 211 · 分红方式变更 8 CJJFHFSHBGDlg 212 ·
//   当前持有产品查询 9 CJJDQCHYCHPCHXDlg 213 · 当日委托查询 10 CJJDRJYMXCHXDlg
//   214 · 历史交易明细查询 11 CJJLSJYMXCHXDlg 215.  Item data 12 would make the
//   settlement-account change form (222); no item carries it.
// Quick buttons: 1 "基金买入" (item 1), 2 "基金赎回" (item 2), 3
// "基金当前持有产品查询" (item 9); each selects its tree item, whose selection
// opens the page.  Pictures "<name>_1.bmp" and "<name>_2.bmp" of the skin.
//
// Threading: user-interface thread only.
#pragma once

#include "CMainBaseDlg.h"

class CJJMainDlg : public CMainBaseDlg {
public:
    CJJMainDlg();

    CString GetBusinessTitle() override;
    void OnQuickButton1() override;
    void OnQuickButton2() override;
    void OnQuickButton3() override;
    BOOL OnInitDialog() override;

    // The page object of item data 1-3, 5-12, not yet created; null for
    // any other data.
    static CDialog* MakePage(int itemData, UINT& templateId);

protected:
    CDialog* CreateChildPage(int itemNo) override;

private:
    void BuildTree();
};
