// JJCombos - the fund combo boxes filled from the code tables
// (JJCodeTables.h):
//   JJFillFundTypeCombo        the nine fund type entries, "---请选择---" selected
//   JJFundTypeCode(combo)      JJFundTypeCodeAt of the selection
//   JJFillDividendCombo        "现金分红", "红利转投资"; "现金分红" selected
//   JJFillDeductionMethodCombo "按递增金额扣款", "按固定金额"; the first selected
//   JJFillPeriodCombo(c, m)    "按月", and "每隔1季" when the marker m is "1";
//                              "按月" selected
//
// Threading: user-interface thread only.
#pragma once

#include "CComboBox.h"
#include "CString.h"

void JJFillFundTypeCombo(CComboBox& combo);
CString JJFundTypeCode(const CComboBox& combo);
void JJFillDividendCombo(CComboBox& combo);
void JJFillDeductionMethodCombo(CComboBox& combo);
void JJFillPeriodCombo(CComboBox& combo, const CString& marker);
