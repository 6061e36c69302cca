#include "LCCommon.h"

#include "CComboBox.h"
#include "CodeTables.h"
#include "GLTranHandler.h"
#include "ManagePkt.h"
#include "RspCheck.h"
#include "SessionInfo.h"
#include "SessionValues.h"

#include <utility>

namespace {

struct CodeText {
    const char* code;
    const char* text;
};

constexpr CodeText kDividend[] = {{"1", "现金分红"}, {"2", "滚投"}};
constexpr CodeText kMaturity[] = {{"1", "现金下发并终止"}, {"2", "滚投"}};
constexpr CodeText kTransaction[] = {
    {"MR0000", "买入"},        {"SH0000", "赎回"},         {"DJ0000", "预处理买入"},   {"JD0000", "撤销预处理买入"},
    {"XJFH00", "现金分红"},    {"JZFH00", "结转分红"},     {"JZ0000", "结转本金"},     {"GK0000", "改卡号"},
    {"HK0000", "Pendrel换卡"}, {"ZCMR00", "轧差买入"},     {"ZCSH00", "轧差赎回"},     {"ZCDJ00", "轧差冻结"},
    {"ZCJD00", "轧差解冻"},    {"ZCJZFH", "轧差结转分红"}, {"ZCXJFH", "轧差现金分红"},
};

template <std::size_t N>
CString TextOf(const CodeText (&table)[N], const CString& code, const char* otherwise)
{
    for (const CodeText& e : table)
        if (code == e.code)
            return e.text;
    return otherwise;
}

template <std::size_t N>
CString CodeOf(const CodeText (&table)[N], const CString& text)
{
    for (const CodeText& e : table)
        if (text == e.text)
            return e.code;
    return CString();
}

template <std::size_t N>
void Fill(CComboBox& combo, const CodeText (&table)[N])
{
    combo.ResetContent();
    for (const CodeText& e : table)
        combo.AddString(e.text);
    combo.SetCurSel(0);
}

// This business's own settlement balances (D002 records, answer order).
std::vector<ManagePkt::tagBalanceRecord>& Balances()
{
    static std::vector<ManagePkt::tagBalanceRecord> list;
    return list;
}

CTranHandler* g_settlementHandler = nullptr;

} // namespace

CString DividendModeText(const CString& code) { return TextOf(kDividend, code, ""); }
CString MaturityModeText(const CString& code) { return TextOf(kMaturity, code, ""); }
CString DividendModeCode(const CString& text) { return CodeOf(kDividend, text); }
CString MaturityModeCode(const CString& text) { return CodeOf(kMaturity, text); }

CString OrderStatusText(const CString& code)
{
    return code.GetLength() >= 4 && code.Right(4) == "0000" ? "成功" : "失败";
}

CString LimitText(const CString& value) { return value == "0" ? CString("不限") : value; }

CString LCTransactionTypeText(const CString& code) { return TextOf(kTransaction, code, "未定义代码"); }

void FillDividendModeCombo(CComboBox& combo) { Fill(combo, kDividend); }
void FillMaturityModeCombo(CComboBox& combo) { Fill(combo, kMaturity); }

void FillCashRemitCombo(CComboBox& combo)
{
    combo.ResetContent();
    combo.AddString("钞");
    combo.AddString("汇");
    combo.SetCurSel(0);
}

CString CashRemitCodeOf(const CString& text)
{
    if (text == "钞")
        return "C";
    if (text == "汇")
        return "R";
    return text;
}

CString GetCashRemitCode(CComboBox& combo)
{
    CString text;
    const int sel = combo.GetCurSel();
    if (sel >= 0)
        combo.GetLBText(sel, text);
    return CashRemitCodeOf(text);
}

namespace lc {
void SetSettlementHandler(CTranHandler* handler) { g_settlementHandler = handler; }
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
    Balances() = rsp.records;
    return 1;
}

CString LCFindSettlementBalance(const CString& cashRemitName)
{
    for (const ManagePkt::tagBalanceRecord& r : Balances())
        if (CashRemitName(CString(r.cashRemit)) == cashRemitName)
            return r.balance;
    return CString();
}
