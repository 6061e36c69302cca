// CGLJSZHHYECHXDlg - settlement-account balances (template 200,
// "结算账户余额查询"): the balances of one signed business's settlement
// account, one grid row per currency and cash/remittance kind (D002).
//
// Business combo 1269 (ManageForms::BalanceBusinesses, none selected at the
// start); for "三方存管" the firm combo 1062 (caption 1211) lists the firms
// of the custody list and the account is the chosen firm's bank account.
// Label 1058 shows the selected account masked.  Query 1071: a business
// chosen (else "业务类别选择不能为空"), the trading-password window (anything
// but OK ends silently), the grid emptied, then D002 on the management
// handler with the account, the currency code and, for custody, the firm
// code and fund account (ManageForms::CustodyFirmField; a value too long for
// its field is refused with a message and nothing is sent).  Not sent:
// "D002 : 连接服务器失败！"; refused: the server's message; accepted: one row
// per balance record (ManageForms::BalanceRows), all at once.
//
// Threading: user-interface thread only.
#pragma once

#include "CButtonST.h"
#include "CComboBox.h"
#include "CGuiGridCtrl.h"
#include "CGuiLabel.h"
#include "CQueryBaseDlg.h"
#include "ManageForms.h"

#include <vector>

class CGLJSZHHYECHXDlg : public CQueryBaseDlg {
public:
    enum { IDD = 200 };

    CGLJSZHHYECHXDlg();
    ~CGLJSZHHYECHXDlg() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    bool CheckBusiness();
    void Query();
    const CString& GetSelectedAccount() const { return m_strAccount; }
    CGuiGridCtrl& GetGrid() { return m_grid; }

protected:
    afx_msg void OnQuery();
    afx_msg void OnBusinessChanged();
    afx_msg void OnFirmChanged();
    afx_msg void OnPaging();
    DECLARE_MESSAGE_MAP()

private:
    const ManageForms::BalanceBusiness* SelectedBusiness();
    const CustodyAccount* SelectedFirm();
    void ShowAccount(const CString& account);

    CComboBox m_cbBusiness;
    CComboBox m_cbFirm;
    CButtonST m_btnQuery;
    CGuiLabel m_lblAccount;
    CGuiGridCtrl m_grid;
    std::vector<ManageForms::BalanceBusiness> m_businesses;
    CString m_strAccount;
    CString m_strAccountShown;
};
