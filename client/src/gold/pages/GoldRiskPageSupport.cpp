/*
 * Shared prompt and control helpers for the risk pages. ShowFailure maps a request Answer to the
 * matching error prompt, and the other helpers set label alignment and picker dates.
 */
#include "GoldRiskPageSupport.h"

#include "CGuiLabel.h"
#include "CPromptDlg.h"
#include "DatePicker.h"

#include "CDateTimeCtrl.h"
#include "CTime.h"

namespace goldrisk {

const char* const kConnectFailed = "连接服务器失败！";
const char* const kNoRows = "当前查询结果为空！";

void PromptError(const std::string& text)
{
    ShowPrompt(text.c_str(), CPromptDlg::kIconError, 1, 0);
}

bool ShowFailure(const Answer& answer)
{
    // kRefused and kBadFile both show the answer's own message, so the code producing them must
    // fill it. Only kOk returns true.
    switch (answer.outcome) {
    case EOutcome::kOk:
        return true;
    case EOutcome::kNotSent:
        PromptError(kConnectFailed);
        break;
    case EOutcome::kEmpty:
        PromptError(kNoRows);
        break;
    case EOutcome::kRefused:
    case EOutcome::kBadFile:
        PromptError(answer.message);
        break;
    }
    return false;
}

void RightAligned(CGuiLabel& label)
{
    label.SetFormat(DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    label.Invalidate();
}

void SetPickerDate(CDateTimeCtrl& picker, const std::string& date)
{
    // Only an eight-character date is tried. If SetCtrlDate rejects it, the picker falls back to
    // the current time.
    if (date.size() == 8 && SetCtrlDate(CString(date.c_str()), picker))
        return;
    picker.SetTime(CTime::GetCurrentTime());
}

} // namespace goldrisk
