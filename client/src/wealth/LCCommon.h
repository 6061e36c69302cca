// LCCommon - the code tables and common functions of the wealth-management
// pages, and the wealth-management settlement-balance query.
//
// Code tables (texts exact; a code outside its table gives the text named):
//   DividendModeText   "1" 现金分红, "2" 滚投; else empty.  DividendModeCode
//                      the reverse (else empty)
//   MaturityModeText   "1" 现金下发并终止, "2" 滚投; else empty.  MaturityModeCode
//   OrderStatusText    last four characters "0000" 成功, else 失败
//   LimitText          "0" 不限, else the value itself
//   LCTransactionTypeText  the fifteen B008 type codes ("MR0000" 买入 ...);
//                      else 未定义代码
// Combos: FillDividendModeCombo / FillMaturityModeCombo / FillCashRemitCombo
// empty the combo, add the two texts and select the first; GetCashRemitCode
// gives "C" for 钞, "R" for 汇, any other selected text unchanged.
//
// Settlement balances (D002 on the management handler, key "D002"):
//   LCQuerySettlementBalances(currencyName)  empties this business's own
//       balance list, asks the balances of the session's wealth-management
//       settlement account in the currency's code and keeps the records in
//       answer order; 1 when read, 0 after ShowCommError("D002") or a
//       refused code (CheckRspCode, shown).
//   LCFindSettlementBalance(cashRemitName)   the balance (integer hundredths,
//       trimmed) of the first kept record whose cash/remittance flag names
//       as the given text (钞 / 汇); empty when none.
// The list is this business's own; other businesses keep theirs.  The
// handler used for D002 is the shell's management handler unless a test
// sets another (SetSettlementHandler).
//
// Threading: user-interface thread only.
#pragma once

#include "CString.h"

#include <string>
#include <vector>

class CComboBox;
class CTranHandler;

CString DividendModeText(const CString& code);
CString MaturityModeText(const CString& code);
CString DividendModeCode(const CString& text);
CString MaturityModeCode(const CString& text);
CString OrderStatusText(const CString& code);
CString LimitText(const CString& value);
CString LCTransactionTypeText(const CString& code);

void FillDividendModeCombo(CComboBox& combo);
void FillMaturityModeCombo(CComboBox& combo);
void FillCashRemitCombo(CComboBox& combo);
CString GetCashRemitCode(CComboBox& combo);
CString CashRemitCodeOf(const CString& text);

int LCQuerySettlementBalances(const CString& currencyName);
CString LCFindSettlementBalance(const CString& cashRemitName);

namespace lc {
// The handler D002 travels on (null: the program's management handler).
void SetSettlementHandler(CTranHandler* handler);
CTranHandler* SettlementHandler();
} // namespace lc
