// CCGYHZHHYECHXDlg - bank balance query ("银行账户余额查询", template 183):
// firm combo 1062, query 1071 and five value labels (bank account, customer
// name, firm name, fund account, balance).
//
// Query: no firm selected "当前没有选中券商或者没有可以选择的券商！" at once
// (no trading-password window); otherwise the trading-password window, and
// only when it ends with OK, C007 with the bank account, firm code and fund
// account.  Success fills the labels (accounts masked, the firm name from
// the list, the balance as CustodyText::CustodyAmountText); a failure keeps
// what they showed.
//
// Threading: user-interface thread only.
#pragma once

#include "CQuery3BaseDlg.h"

#include "CButtonST.h"
#include "CComboBox.h"
#include "CGuiLabel.h"

#include <memory>
#include <vector>

class CCGYHZHHYECHXDlg : public CQuery3BaseDlg {
public:
    enum { IDD = 183 };
    static constexpr int kValueCount = 5;
    static const UINT kValueIds[kValueCount];

    CCGYHZHHYECHXDlg();

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnQuery();
    DECLARE_MESSAGE_MAP()

    CComboBox m_cmbFirm;
    CButtonST m_btnQuery;
    CGuiLabel m_values[kValueCount];
    std::vector<std::unique_ptr<CGuiLabel>> m_captions;
};
