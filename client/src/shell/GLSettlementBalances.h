// GLSettlementBalances - the settlement-account balance query (D002) that
// the fund purchase page, the gold balance display, the wealth business and
// the management balance page share, and the balances it keeps.
//
// JJQuerySettlementBalances(account, currencyName[, handler])
//   sends ManagePkt::tagReq1002 (the account, 30 blanks, CurrencyCode of
//   the name) with "D002" on the management handler (the given one, else
//   TheBusinesses().management, else the program's glTranHandler).
//   Not sent: ShowCommError("D002"), 0.  Refused: CheckRspCode with the
//   message shown ("YY4945" ends the program), 0.  In both cases the kept
//   balances stay as they were.  Accepted: the kept list becomes the
//   answer's records in answer order (only the complete records the body
//   holds), 1.
// JJFindSettlementBalance(flagName)
//   the balance of the first kept record whose cash/remittance flag names
//   flagName (CashRemitName: "C" 钞, "R" 汇), as two-decimal text
//   (FormatScaled); the currency is not compared; empty when none matches.
// KeptSettlementBalances() / ClearSettlementBalances(): the kept list (for
//   tests and for the pages that list every balance).
//
// Threading: user-interface thread only; the request blocks it.
#pragma once

#include "CString.h"
#include "ManagePkt.h"

#include <vector>

class CTranHandler;

int JJQuerySettlementBalances(const CString& account, const CString& currencyName, CTranHandler* handler = nullptr);
CString JJFindSettlementBalance(const CString& flagName);
const std::vector<ManagePkt::tagBalanceRecord>& KeptSettlementBalances();
void ClearSettlementBalances();
