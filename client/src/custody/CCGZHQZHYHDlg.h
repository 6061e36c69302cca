// CCGZHQZHYHDlg - securities to bank ("证券转银行", template 181, key C005):
// the transfer page of CCGTransferBaseDlg with the fund password 1199
// (password-style, 16 bytes), its keyboard button 1448 and the firm
// appointment number 1052 (12 bytes).  Checks: CustodyForms::
// CheckSecuritiesToBank; the C005 body adds the password and the
// appointment number as typed.  The password edit is emptied after every
// send, and the page closes its own on-screen keyboard when its window is
// destroyed.
//
// Threading: user-interface thread only.
#pragma once

#include "CCGTransferBaseDlg.h"

class CKeyBoard;

class CCGZHQZHYHDlg : public CCGTransferBaseDlg {
public:
    enum { IDD = 181 };
    CCGZHQZHYHDlg() : CCGTransferBaseDlg(IDD) {}
    CString GetTitle() override { return "证券转银行"; }
    BOOL OnInitDialog() override;
    CKeyBoard* HeldKeyboard() const { return m_pKeyboard; }

protected:
    bool Validate() override;
    bool Send(const CustodyAccount& account) override;
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void ToggleKeyBoard();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    std::string TakePassword();

    CFilterEdit m_editPassword;
    CFilterEdit m_editAppointment;
    CButtonST m_btnKeyboard;
    CKeyBoard* m_pKeyboard = nullptr;
};
