// CCGMainDlg - the custody business page ("存管业务"), one of the business
// pages under the main window's header (template 118, business index 3, so
// the instruction keys are "CG" + item data).
//
// Tree (all items at the root, in this order):
//   3 "证券账户余额查询"  CCGZHQZHHYECHXDlg, template 182
//   4 "银行账户余额查询"  CCGYHZHHYECHXDlg, template 183
//   5 "当日交易明细查询"  CCGJYMXCHXDlg today's mode, template 184
//   6 "历史交易明细查询"  CCGJYMXCHXDlg history mode, template 223
// OpenFunction(data, text) also opens the pages that no tree item offers:
//   1 CCGYHZHZHQDlg (bank to securities, 180), 2 CCGZHQZHYHDlg (securities
//   to bank, 181), 7 CCGQYZHHBGDlg (signed-account change, 178).
// Opening a page destroys the open one first (each page frees itself when
// its window goes), then shows the new one in the content area with the
// item's instruction and the status text.  Choosing the item of the open
// page again changes nothing.  Any other data opens nothing.
//
// The three quick buttons get their pictures and are hidden; the first
// would select the item with data 1, the second data 2 (none exists, so the
// selection is cleared), the third does nothing.
//
// Threading: user-interface thread only.
#pragma once

#include "CMainBaseDlg.h"

class CCGMainDlg : public CMainBaseDlg {
public:
    enum : int {
        kBankToSecurities = 1,
        kSecuritiesToBank = 2,
        kSecuritiesBalance = 3,
        kBankBalance = 4,
        kTodayDetails = 5,
        kHistoryDetails = 6,
        kAccountChange = 7,
    };

    CCGMainDlg();

    CString GetBusinessTitle() override;
    BOOL OnInitDialog() override;
    void OnQuickButton1() override;
    void OnQuickButton2() override;
    void OnQuickButton3() override {}

    // Opens the page of item data `data` under the name `text`.
    void OpenFunction(int data, const CString& text);

protected:
    CDialog* CreateChildPage(int itemNo) override;

private:
    void BuildTree();
    void SelectOrClear(DWORD_PTR data);
};
