/*
 * Checks a trading password's length locally, sends its MD5 digest in a D009 request and maps the
 * answer to a result the window acts on. Each failure shows its own prompt.
 */
#include "TradingPasswordCheck.h"

#include "CPromptDlg.h"
#include "ManagePkt.h"
#include "PasswordText.h"
#include "RefusalLog.h"
#include "RspCheck.h"
#include "SessionInfo.h"

ETradingPasswordResult VerifyTradingPassword(CTranHandler* handler, const std::string& password)
{
    if (password.empty()) {
        ShowPrompt("交易密码不能为空", CPromptDlg::kIconError, 1, 0);
        return ETradingPasswordResult::Empty;
    }
    // The length counts bytes, so a multi-byte character counts more than once.
    if (password.size() < 6 || password.size() > 10) {
        ShowPrompt("密码长度在6-10之间！", CPromptDlg::kIconError, 1, 0);
        return ETradingPasswordResult::BadLength;
    }

    std::string digest = DigestPassword(password);
    ManagePkt::tagReq1009 req(sessionInfo.customerNo, digest);
    WipeText(digest);
    ManagePkt::tagRsp1009 rsp;
    tagRspHead rspHead;
    const int result = CTranHandler::TranRequest(rspHead, handler, "D009", req, rsp);
    // Blanks the request's digest field (210-241) once the exchange is over.
    req.Put(210, 32, std::string());
    if (result != 0) {
        ShowCommError("D009");
        return ETradingPasswordResult::CommError;
    }
    // YY4940 is tested before CheckRspCode so that it gets its own message and log entry.
    if (rsp.ReturnCode() == "YY4940") {
        LogRefusal(rsp.ReturnCode(), rsp.ReturnMessage());
        ShowPrompt("你已通过其他渠道登录并进行过资金类交易，\n如要通过客户端进行资金类交易，请退出后重新登录，\n查询类可继续进行。",
                   CPromptDlg::kIconError, 1, 0);
        return ETradingPasswordResult::OtherChannel;
    }
    if (!CheckRspCode(RspMessage(rsp.ReturnMessage()), RspCode(rsp.ReturnCode()), CString(), true))
        return ETradingPasswordResult::Refused;
    return ETradingPasswordResult::Accepted;
}
