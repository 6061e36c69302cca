/*
 * Shared steps of the custody pages. The account combo is filled from CustodyAccounts in list
 * order, so a selection index maps straight back to a list entry. Custody requests all go through
 * one runner that turns a send failure, a quiet return code, a refused code and success into the
 * four ERequest results.
 */
#include "CustodyPageSupport.h"

#include "CGLJYMMYZHDlg.h"
#include "CGTranHandler.h"
#include "CGuiLabel.h"
#include "CPromptDlg.h"
#include "CustodyAccounts.h"
#include "RspCheck.h"

#include "CComboBox.h"

namespace CustodyPages {

void FillCustodyAccountCombo(CComboBox& combo)
{
    combo.ResetContent();
    for (int i = 0; i < CustodyAccounts::Count(); ++i)
        combo.AddString(CustodyAccounts::At(i)->FirmName.c_str());
    if (CustodyAccounts::Count() > 0)
        combo.SetCurSel(0);
}

// The selection index is used as the list index, so the combo must have been filled by
// FillCustodyAccountCombo from the current list.
const CustodyAccount* SelectedAccount(const CComboBox& combo)
{
    return CustodyAccounts::At(combo.GetCurSel());
}

void PromptError(const std::string& text)
{
    ShowPrompt(text.c_str(), CPromptDlg::kIconError, 1, 0);
}

bool TradingPasswordAccepted(CWnd* page)
{
    CGLJYMMYZHDlg dlg(page);
    return dlg.DoModal() == IDOK;
}

void RightAlignedCaptions(CWnd* page, const std::vector<unsigned>& ids, std::vector<std::unique_ptr<CGuiLabel>>& labels)
{
    for (unsigned id : ids) {
        if (!page->GetDlgItem(static_cast<int>(id)))
            continue;
        auto label = std::make_unique<CGuiLabel>();
        // A control that cannot be subclassed is skipped, and its label is freed when the
        // unique_ptr leaves scope.
        if (!label->SubclassDlgItem(id, page))
            continue;
        label->SetFormat(DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        label->Invalidate();
        labels.push_back(std::move(label));
    }
}

ERequest RunCustodyRequest(const char* key, tagReq& req, DepositeMagPkt::tagCustodyRsp& rsp, const char* quietCode)
{
    tagRspHead head;
    if (CTranHandler::TranRequest(head, &cgTranHandler, key, req, rsp) != 0) {
        ShowCommError(key);
        return ERequest::kNotSent;
    }
    const std::string code = rsp.ReturnCode();
    // The quiet code is tested before CheckRspCode so that this expected answer raises no prompt.
    if (quietCode && code == quietCode)
        return ERequest::kQuiet;
    if (!CheckRspCode(RspMessage(rsp.ReturnMessage()), RspCode(code), "", true))
        return ERequest::kRefused;
    return ERequest::kDone;
}

} // namespace CustodyPages
