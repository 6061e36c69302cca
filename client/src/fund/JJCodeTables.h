// JJCodeTables - the fund business's code tables: code to text and the
// entries of its combo boxes (JJCombos.h fills the boxes from these).
//
//   JJFundTypeEntries   "---请选择---", "股票", "债券", "货币", "积极配置",
//                       "保本型", "保守配置型", "短债型", "全部"
//   JJFundTypeCodeAt(i) code of entry i: "" for 0, "0".."6" for 1..7, "" for
//                       8 and for no selection (-1) or anything else
//   JJFundTypeText      "0" 股票型 "1" 债券型 "2" 货币型 "3" 积极配置型
//                       "4" 保本型 "5" 保守配置型 "6" 短债型 "8" 专户理财
//                       "9" 集合理财; else ""
//   JJDividendText      "0" 红利转投资, "1" 现金分红; else ""
//   JJDividendCode      the reverse; else ""
//   JJDeductionMethodText "0" 按余额比例扣款 "1" 按递增金额扣款 "2" 按固定金额
//   JJChargeModeText    "0" 前端收费 "1" 后端收费 "2" 组合 "3" 货币基金
//   JJTerminationText   "0" 终止日期 "1" 扣款期数 "2" 累计扣款金额
//   JJFundStatusText    "0".."9", "a", "c" (正常交易 ... 发行前); else 未定义代码
//   JJPlanOperationText "2" 暂停 "3" 恢复 "4" 撤销
// Codes are compared exactly; every other code gives "" unless said.
//
// Threading: plain functions over constant tables; any thread.
#pragma once

#include "CString.h"

#include <vector>

const std::vector<CString>& JJFundTypeEntries();
CString JJFundTypeCodeAt(int index);
CString JJFundTypeText(const CString& code);
CString JJDividendText(const CString& code);
CString JJDividendCode(const CString& text);
CString JJDeductionMethodText(const CString& code);
CString JJChargeModeText(const CString& code);
CString JJTerminationText(const CString& code);
CString JJFundStatusText(const CString& code);
CString JJPlanOperationText(const CString& code);
