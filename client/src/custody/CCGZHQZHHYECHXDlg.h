// CCGZHQZHHYECHXDlg - securities balance query ("证券账户余额查询", template
// 182): firm combo 1062, fund password 1199 (password-style, 16 bytes at
// most), keyboard button 1448, query 1071 and fourteen value labels.
//
// Query: the password check (CustodyForms::CheckQueryPassword, focus 1199),
// then the firm ("当前没有选中券商或者没有可选的券商！"), then C006 with the
// firm code, fund account, password and customer type; no trading password.
// The password edit is emptied after every send.  A failure keeps what the
// labels showed; success shows query date, customer name, the firm name of
// the list (not of the answer), masked bank and fund accounts and the nine
// balances (CustodyText::CustodyAmountText).
//
// The keyboard button opens the on-screen keyboard over the password edit,
// or closes the open one (whoever opened it); the page closes its own
// keyboard when its window is destroyed, so no key reaches a dead edit.
//
// Threading: user-interface thread only.
#pragma once

#include "CQuery3BaseDlg.h"

#include "CButtonST.h"
#include "CComboBox.h"
#include "CFilterEdit.h"
#include "CGuiLabel.h"

#include <memory>
#include <vector>

class CKeyBoard;

class CCGZHQZHHYECHXDlg : public CQuery3BaseDlg {
public:
    enum { IDD = 182 };
    static constexpr int kValueCount = 14;
    static const UINT kValueIds[kValueCount];

    CCGZHQZHHYECHXDlg();
    ~CCGZHQZHHYECHXDlg() override;

    BOOL OnInitDialog() override;
    CKeyBoard* HeldKeyboard() const { return m_pKeyboard; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnQuery();
    afx_msg void ToggleKeyBoard();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    CComboBox m_cmbFirm;
    CFilterEdit m_editPassword;
    CButtonST m_btnQuery;
    CButtonST m_btnKeyboard;
    CGuiLabel m_values[kValueCount];
    std::vector<std::unique_ptr<CGuiLabel>> m_captions;
    CKeyBoard* m_pKeyboard = nullptr;
};
