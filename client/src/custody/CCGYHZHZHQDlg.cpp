/*
 * Supplies the bank-to-securities rules to the transfer base page: Validate shows the first
 * refusal of CheckBankToSecurities on its control, and Send builds the C004 body from the account
 * and amount text and reports whether the request completed.
 */
#include "CCGYHZHZHQDlg.h"

#include "CustodyForms.h"
#include "CustodyPageSupport.h"

#include "CustodyResource.h"

static_assert(CCGYHZHZHQDlg::IDD == IDD_CG_BANK_TO_SECURITIES);

bool CCGYHZHZHQDlg::Validate()
{
    if (const CustodyForms::Refusal r = CustodyForms::CheckBankToSecurities(AmountText())) {
        FocusAndPrompt(r.text, r.control);
        return false;
    }
    return true;
}

bool CCGYHZHZHQDlg::Send(const CustodyAccount& account)
{
    DepositeMagPkt::tagReq1004 req;
    DepositeMagPkt::tagRsp1004 rsp;
    CustodyForms::BuildBankToSecurities(req, account, AmountText(), sessionInfo);
    return CustodyPages::RunCustodyRequest("C004", req, rsp) == CustodyPages::ERequest::kDone;
}
