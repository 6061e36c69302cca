/*
 * Checks the typed passwords, fills request 2022 with password digests in either the login pair or
 * the fund pair, sends it and prompts on the result. Callers validate first, then build the
 * request, then call ChangePassword, which wipes all four digest fields after the send whatever
 * the outcome.
 */
#include "GoldPasswordChange.h"

#include "CPromptDlg.h"
#include "PasswordText.h"
#include "RefusalLog.h"
#include "ReqHead.h"

namespace goldpassword {

std::optional<const char*> ValidatePasswords(const CString& oldPwd, const CString& newPwd, const CString& confirm)
{
    // Lengths are CString byte counts, so the minimum of 6 counts bytes, not characters. The
    // length rule is tested first, so entries that are both short and different report the length
    // message.
    if (oldPwd.GetLength() < 6 || newPwd.GetLength() < 6 || confirm.GetLength() < 6)
        return "密码不能小于6位";
    if (confirm != newPwd)
        return "两次输入的密码不一致";
    return std::nullopt;
}

void MakePasswordRequest(tagReq2022& req, const std::string& userId, bool login, const CString& oldPwd,
                         const CString& newPwd)
{
    req.oper_flag = 1;
    req.acct_no = userId;
    req.acct_type.clear();
    std::string oldText(oldPwd.GetString(), static_cast<std::size_t>(oldPwd.GetLength()));
    std::string newText(newPwd.GetString(), static_cast<std::size_t>(newPwd.GetLength()));
    // The references pick the pair to fill. For example, login true writes old_exch_pwd and
    // exch_pwd and clears old_fund_pwd and fund_pwd, so a reused request never carries digests in
    // the other pair.
    std::string& oldField = login ? req.old_exch_pwd : req.old_fund_pwd;
    std::string& newField = login ? req.exch_pwd : req.fund_pwd;
    (login ? req.old_fund_pwd : req.old_exch_pwd).clear();
    (login ? req.fund_pwd : req.exch_pwd).clear();
    oldField = DigestAndWipe(oldText);
    newField = DigestAndWipe(newText);
}

EOutcome ChangePassword(CTranHandler* handler, tagReq2022& req)
{
    tagRsp2022 rsp;
    tagRspHead head;
    const int sent = CTranHandler::TranRequest(head, handler, "2022", req, rsp);
    // The digest fields go through WipeText before the result is examined, so every return path,
    // including a failed send, leaves them overwritten.
    for (std::string* digest : {&req.old_exch_pwd, &req.exch_pwd, &req.old_fund_pwd, &req.fund_pwd})
        WipeText(*digest);
    if (sent != 0) {
        ShowPrompt("连接服务器失败！", CPromptDlg::kIconError, 1, 0);
        return EOutcome::kNotSent;
    }
    if (GetRspReturnCode(head) != "00000000") {
        ShowPrompt(RefusalText(GetRspReturnCode(head), rsp.rsp_msg).c_str(), CPromptDlg::kIconError, 1, 0);
        return EOutcome::kRefused;
    }
    ShowPrompt("修改密码成功", CPromptDlg::kIconSuccess, 1, 0);
    return EOutcome::kOk;
}

} // namespace goldpassword
