/*
 * Fills the wealth pages' combo boxes from the code tables and runs the D002 settlement-balance
 * query. The query keeps its records in a function-local list that LCFindSettlementBalance reads
 * afterwards, so the query has to run first. The list is emptied before sending, so a failed query
 * leaves lookups empty rather than stale.
 */
#include "LCCommon.h"

#include "CComboBox.h"
#include "CodeTables.h"
#include "GLTranHandler.h"
#include "ManagePkt.h"
#include "RspCheck.h"
#include "SessionInfo.h"
#include "SessionValues.h"

#include <initializer_list>
#include <utility>

namespace {

// Emptied first so that refilling never duplicates entries; index 0 is then selected, making the
// first text the default.
void Fill(CComboBox& combo, std::initializer_list<CString> texts)
{
    combo.ResetContent();
    for (const CString& t : texts)
        combo.AddString(t);
    combo.SetCurSel(0);
}

// This business's own settlement balances (D002 records, answer order).
std::vector<ManagePkt::tagBalanceRecord>& Balances()
{
    // Function-local static, created on first use and shared by the query and the lookup.
    static std::vector<ManagePkt::tagBalanceRecord> list;
    return list;
}

CTranHandler* g_settlementHandler = nullptr;

} // namespace

void FillDividendModeCombo(CComboBox& combo) { Fill(combo, {DividendModeText("1"), DividendModeText("2")}); }
void FillMaturityModeCombo(CComboBox& combo) { Fill(combo, {MaturityModeText("1"), MaturityModeText("2")}); }

void FillCashRemitCombo(CComboBox& combo) { Fill(combo, {"钞", "汇"}); }

CString GetCashRemitCode(CComboBox& combo)
{
    CString text;
    const int sel = combo.GetCurSel();
    // A negative selection means nothing is chosen; text then stays empty and passes through
    // CashRemitCodeOf unchanged.
    if (sel >= 0)
        combo.GetLBText(sel, text);
    return CashRemitCodeOf(text);
}

namespace lc {
void SetSettlementHandler(CTranHandler* handler) { g_settlementHandler = handler; }
// A null handler, the starting value, falls back to glTranHandler.
CTranHandler* SettlementHandler() { return g_settlementHandler ? g_settlementHandler : &glTranHandler; }
} // namespace lc

int LCQuerySettlementBalances(const CString& currencyName)
{
    ManagePkt::tagReq1002 req(SessionValues::WealthSettleAccount(), std::string(),
                              CurrencyCode(currencyName).Str());
    Balances().clear();
    ManagePkt::tagRsp1002 rsp;
    tagRspHead head;
    if (CTranHandler::TranRequest(head, lc::SettlementHandler(), "D002", req, rsp) != 0) {
        ShowCommError("D002");
        return 0;
    }
    if (!CheckRspCode(RspMessage(rsp.ReturnMessage()), RspCode(rsp.ReturnCode()), "", true))
        return 0;
    // Replaced whole, in answer order, only after both checks pass.
    Balances() = rsp.records;
    return 1;
}

CString LCFindSettlementBalance(const CString& cashRemitName)
{
    // The first record whose cash/remit flag, turned into its display name, equals the argument
    // wins; later matches are ignored.
    for (const ManagePkt::tagBalanceRecord& r : Balances())
        if (CashRemitName(CString(r.cashRemit)) == cashRemitName)
            return r.balance;
    return CString();
}
