/*
 * Implements the shared sign-up steps: recording an accepted sign-up, picking a business's
 * transaction handler, the customer-manager check and sending a sign-up request. Both requests
 * block in CTranHandler::TranRequest, where a nonzero return means no answer came. Each then hands
 * the answer's code and message to CheckRspCode. The manager check keeps that message hidden and
 * shows its own prompt, while SendSignUp lets it show.
 */
#include "SignUpForms.h"

#include "CMainBaseDlg.h"
#include "CPromptDlg.h"
#include "RspCheck.h"
#include "ShellBusinesses.h"
#include "TranHandler.h"

namespace SignUpForms {

void MarkSigned(SignUpRecord& record, const std::string& account)
{
    record.isSigned = true;
    record.fields[0] = account;
    record.fields[1].clear();
}

CTranHandler* BusinessHandler(int business)
{
    // Valid indices run from 0 to CMainBaseDlg::kManage; any other value gives null instead of
    // indexing the handlers array.
    if (business < 0 || business > CMainBaseDlg::kManage)
        return nullptr;
    return TheBusinesses().handlers[business];
}

std::string Trimmed(const CString& text)
{
    CString copy = text;
    // Only a copy is trimmed, so the caller's text stays as typed; only spaces are removed.
    copy.Trim(" ");
    return Bytes(copy);
}

ManagerCheck RunManagerCheck(CTranHandler* handler, CString& managerNo, ManagerInfo& result)
{
    // Trimming in place leaves the caller's field holding the trimmed number, and the 8-byte limit
    // is measured after it: "  12345678 " passes.
    managerNo.Trim(" ");
    if (managerNo.IsEmpty()) {
        ShowPrompt("客户经理号不能为空", CPromptDlg::kIconError, 1, 0);
        return ManagerCheck::kEmpty;
    }
    if (managerNo.GetLength() > 8) {
        ShowPrompt("客户经理号不能超过8个字符！", CPromptDlg::kIconError, 1, 0);
        return ManagerCheck::kTooLong;
    }
    ManagePkt::tagReq1021 req(Bytes(managerNo));
    ManagePkt::tagRsp1021 rsp;
    tagRspHead rspHead;
    if (CTranHandler::TranRequest(rspHead, handler, "D021", req, rsp) != 0) {
        ShowCommError("D021");
        return ManagerCheck::kNotSent;
    }
    // The false keeps CheckRspCode from showing the server's message, so a refusal shows only the
    // fixed prompt below.
    if (!CheckRspCode(RspMessage(rsp.ReturnMessage()), RspCode(rsp.ReturnCode()), CString(), false)) {
        ShowPrompt("客户经理号不存在，请核实！", CPromptDlg::kIconError, 1, 0);
        return ManagerCheck::kRefused;
    }
    // `result` is written only here, so every earlier return leaves it as the caller passed it.
    result.name = rsp.ManagerName().c_str();
    result.branchCode = rsp.BranchCode().c_str();
    return ManagerCheck::kPassed;
}

bool SendSignUp(CTranHandler* handler, const char* key, tagReq& req, ManagePkt::tagBankRsp& rsp)
{
    tagRspHead rspHead;
    if (CTranHandler::TranRequest(rspHead, handler, key, req, rsp) != 0) {
        ShowCommError(key);
        return false;
    }
    // The true lets CheckRspCode show the server's message on refusal; the return is exactly its
    // verdict.
    return CheckRspCode(RspMessage(rsp.ReturnMessage()), RspCode(rsp.ReturnCode()), CString(), true);
}

} // namespace SignUpForms
