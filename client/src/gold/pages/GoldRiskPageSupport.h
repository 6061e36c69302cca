// GoldRiskPageSupport - what the forced-liquidation, statement, delivery and
// trial pages do the same way.
//
//   PromptError(text)          the prompt box, error icon, OK only
//   ShowFailure(answer)        the prompt of a request that did not succeed:
//                              "连接服务器失败！" (not sent), the answer's
//                              message (refused or a file that does not
//                              parse), "当前查询结果为空！" (no rows); true
//                              when the answer was a success (nothing shown)
//   RightAligned(label)        a caption drawn right-aligned in one line
//   SetPickerDate(picker, d)   the picker to the eight-character date d, or
//                              to today (services clock) for any other text
//
// Threading: user-interface thread only.
#pragma once

#include "GoldRiskRequests.h"

#include <string>

class CDateTimeCtrl;
class CGuiLabel;

namespace goldrisk {

extern const char* const kConnectFailed;
extern const char* const kNoRows;

void PromptError(const std::string& text);
bool ShowFailure(const Answer& answer);
void RightAligned(CGuiLabel& label);
void SetPickerDate(CDateTimeCtrl& picker, const std::string& date);

} // namespace goldrisk
