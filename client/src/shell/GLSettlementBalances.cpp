/*
 * Sends the settlement-balance request on a resolved handler and keeps the accepted answer's
 * records in one list, which the lookup and accessor functions read and clear.
 */
#include "GLSettlementBalances.h"

#include "CodeTables.h"
#include "GLTranHandler.h"
#include "MoneyFormat.h"
#include "RspCheck.h"
#include "ShellBusinesses.h"

namespace {

std::vector<ManagePkt::tagBalanceRecord>& Kept()
{
    // A function-local static, created on first use and alive for the rest of the program.
    static std::vector<ManagePkt::tagBalanceRecord> kept;
    return kept;
}

CTranHandler* ManagementHandler(CTranHandler* given)
{
    if (given)
        return given;
    if (TheBusinesses().management)
        return TheBusinesses().management;
    return &glTranHandler;
}

} // namespace

int JJQuerySettlementBalances(const CString& account, const CString& currencyName, CTranHandler* handler)
{
    ManagePkt::tagReq1002 req(account.Str(), std::string(), CurrencyCode(currencyName).Str());
    ManagePkt::tagRsp1002 rsp;
    tagRspHead head{};
    if (CTranHandler::TranRequest(head, ManagementHandler(handler), "D002", req, rsp) != 0) {
        ShowCommError("D002");
        return 0;
    }
    if (!CheckRspCode(RspMessage(rsp.ReturnMessage()), RspCode(rsp.ReturnCode()), "", true))
        return 0;
    // Reached only after both checks pass, so a failed query leaves the previous list in place.
    Kept() = rsp.records;
    return 1;
}

CString JJFindSettlementBalance(const CString& flagName)
{
    for (const ManagePkt::tagBalanceRecord& rec : Kept()) {
        // Returns on the first match, so a later record with the same flag is never reported.
        if (CashRemitName(CString(rec.cashRemit)) == flagName)
            return FormatScaled(CString(rec.balance), 2, 0);
    }
    return CString();
}

const std::vector<ManagePkt::tagBalanceRecord>& KeptSettlementBalances()
{
    return Kept();
}

void ClearSettlementBalances()
{
    Kept().clear();
}
