// The wealth-management code tables (see LCCommon.h); they need no window.
#include "LCCommon.h"

#include <cstddef>

namespace {

// A code paired with its display text. The tables below are searched in order and the first match
// wins, so a later duplicate entry would never be found.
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

// Compares the code with each entry in order and returns the first match's text, or otherwise; N
// comes from the array, so no table needs a separate length.
template <std::size_t N>
CString TextOf(const CodeText (&table)[N], const CString& code, const char* otherwise)
{
    for (const CodeText& e : table)
        if (code == e.code)
            return e.text;
    return otherwise;
}

// Reverse lookup by exact text. An unknown text gives an empty CString, which a caller cannot tell
// apart from an empty code.
template <std::size_t N>
CString CodeOf(const CodeText (&table)[N], const CString& text)
{
    for (const CodeText& e : table)
        if (text == e.text)
            return e.code;
    return CString();
}

} // namespace

CString DividendModeText(const CString& code) { return TextOf(kDividend, code, ""); }
CString MaturityModeText(const CString& code) { return TextOf(kMaturity, code, ""); }
CString DividendModeCode(const CString& text) { return CodeOf(kDividend, text); }
CString MaturityModeCode(const CString& text) { return CodeOf(kMaturity, text); }

CString OrderStatusText(const CString& code)
{
    // Only the last four characters count: "MR0000" and "0000" succeed, while "X0001" and any code
    // shorter than four characters fail.
    return code.GetLength() >= 4 && code.Right(4) == "0000" ? "成功" : "失败";
}

CString LimitText(const CString& value) { return value == "0" ? CString("不限") : value; }

CString LCTransactionTypeText(const CString& code) { return TextOf(kTransaction, code, "未定义代码"); }

// Only the two exact combo texts map to "C" and "R". Any other text, including the empty one
// GetCashRemitCode passes when nothing is selected, comes back unchanged.
CString CashRemitCodeOf(const CString& text)
{
    if (text == "钞")
        return "C";
    if (text == "汇")
        return "R";
    return text;
}

