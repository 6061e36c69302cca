// CGLMainDlg - the business page of account management ("管理业务"), the
// main window's first business page (template 118, business index 4, so
// instruction keys "GL" + item data).
//
// Tree 1460 (item data: text):
//   0 欢迎 (CGLWelcomeDlg)        1 客户信息查询 (CGLKHXXBGDlg)
//   2 结算账户余额查询 (CGLJSZHHYECHXDlg)   3 密码修改 (CGLMMXGDlg)
//   20 风险评估 (folder): 21 评估结果 (CGLKHFXPGDlg), 22 风险评估 (CGLFXPGDlg)
//   10 业务签约 (folder): 11 黄金签约 (CGLHJQYDlg), 12 基金签约 (CGLJJQYDlg),
//      14 理财签约 (CGLLCQYDlg), 16 存管签约 (CGLCGQYDlg), 17 存管解约 (CGLCGJYDlg)
//   23 资讯 (folder): 24 资讯软件下载 (information link "HJ")
// Quick buttons 1167, 1168, 1169 select items 2, 3 and 22.
//
// Selecting an item: folders (10, 20, 23) do nothing; 24 to 28 open the links
// "HJ", "JJ", "GP", "LC", "WH" of info.ini (section "Info" of the
// application folder) and keep the current page; any other item goes to
// ShowChildDlg, which destroys the current page first, then:
//   0 1 2 3 21 22   their page
//   11 12 14 16 17  the sign-up gates (prompts as the session's sign-up
//                   flags, risk level and custody list say), then the
//                   sign-up page: gold, fund, wealth management, custody
//                   sign-up, custody cancellation
//   other           nothing
// and shows the item's instruction and the status word "连接" (not for
// unknown data, nor for 17 without custody, which posts 0x401 for 16).
//
// Information links open only addresses that begin with "http://" or
// "https://" (case-insensitive); anything else (empty included) opens
// nothing and is logged.
//
// Messages: 0x401 (wParam item data) selects that item; 0x428 (1 gold,
// 2 fund, 3 wealth, 4 custody) selects item 11, 12, 14 or 16, result 1;
// 0x429 selects item 21 (the questionnaire posts it after an accepted
// assessment), result 1.
//
// Threading: user-interface thread only.
#pragma once

#include "CMainBaseDlg.h"

class CGLMainDlg : public CMainBaseDlg {
public:
    enum : UINT { WM_GL_SELECT_ITEM = 0x401, WM_GL_SIGN_UP = 0x428, WM_GL_RISK_ASSESSED = 0x429 };

    CGLMainDlg();
    ~CGLMainDlg() override;

    CString GetBusinessTitle() override { return "管理业务"; }
    void OnQuickButton1() override;
    void OnQuickButton2() override;
    void OnQuickButton3() override;
    BOOL OnInitDialog() override;

    void InitTree();
    void ShowChildDlg(int itemData, const CString& itemText);
    void OpenInfoLink(int linkNo, int itemData, const CString& itemText);
    // True for an address the links may open.
    static bool IsWebAddress(const CString& target);

protected:
    CDialog* CreateChildPage(int itemNo) override;

    afx_msg void OnTreeSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnSelectItem(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSignUpRequest(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRiskAssessed(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
