// CCGYHZHZHQDlg - bank to securities ("银行转证券", template 180, key C004):
// the transfer page of CCGTransferBaseDlg with the amount checks of
// CustodyForms::CheckBankToSecurities (focus on the amount edit) and the
// C004 body (bank account, firm code, fund account, customer type,
// currency, amount in hundredths).
//
// Threading: user-interface thread only.
#pragma once

#include "CCGTransferBaseDlg.h"

class CCGYHZHZHQDlg : public CCGTransferBaseDlg {
public:
    enum { IDD = 180 };
    CCGYHZHZHQDlg() : CCGTransferBaseDlg(IDD) {}
    CString GetTitle() override { return "银行转证券"; }

protected:
    bool Validate() override;
    bool Send(const CustodyAccount& account) override;
};
