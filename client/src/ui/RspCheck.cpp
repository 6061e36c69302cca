/*
 * Reports a request's outcome through ShowPrompt. CheckRspCode passes only the success code, logs
 * every other code and ends the process on the forced-logout code. ShowCommError prompts a send
 * failure.
 */
#include "RspCheck.h"

#include "CPromptDlg.h"
#include "RefusalLog.h"
#include "Services.h"

bool CheckRspCode(const RspMessage& message, const RspCode& code, const CString& pageText, bool show)
{
    if (code.Code() == "000000")
        return true;
    LogRefusal(code.Code().GetString(), message.Text().GetString());
    if (code.Code() == "YY4945") {
        ShowPrompt("当前账号已在其他地方登录，您将被强制退出！", CPromptDlg::kIconWarning, 1, 0);
        mfc::GetServices().ExitProcess(0);
        return false;
    }
    if (show)
        ShowPrompt(message.Text() + pageText, CPromptDlg::kIconError, 1, 0);
    return false;
}

void ShowCommError(const CString& commandKey)
{
    ShowPrompt(commandKey + " : " + "连接服务器失败！", CPromptDlg::kIconError, 1, 0);
}
