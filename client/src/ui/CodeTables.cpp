/*
 * Maps business codes to display texts, and currency names back to codes, by a linear search over
 * small constant tables. Each public function picks one table and the value it returns for a code
 * the table lacks.
 */
#include "CodeTables.h"

#include <cstring>

namespace {

struct CodeText {
    const char* code;
    const char* text;
};

// Entries are compared in table order and the first match wins; a code not found gives nullptr,
// which TextOr turns into the caller's fallback.
template <std::size_t N>
const char* Lookup(const CodeText (&table)[N], const CString& code)
{
    for (const CodeText& entry : table)
        if (code == entry.code)
            return entry.text;
    return nullptr;
}

const CodeText kCurrencyNames[] = {
    {"RMB", "人民币"}, {"CNY", "人民币"}, {"USD", "美元"}, {"HKD", "港币"},
};
const CodeText kCurrencyCodes[] = {
    {"人民币", "RMB"}, {"美元", "USD"}, {"港币", "HKD"},
};
const CodeText kCashRemit[] = {
    {"C", "钞"}, {"R", "汇"},
};
const CodeText kCustomerKinds[] = {
    {"00", "法人"}, {"01", "个人"},
};
const CodeText kRiskLevels[] = {
    {"1", "安稳型"}, {"2", "保守型"}, {"3", "稳健型"}, {"4", "积极型"}, {"5", "激进型"},
};
const CodeText kChannels[] = {
    {"0", "管理台"}, {"1", "柜面"}, {"2", "电话银行"}, {"3", "网银"}, {"4", "自助终端"},
    {"5", "手机银行"}, {"6", "ATM"}, {"7", "POS"}, {"8", "黄金"}, {"A", "贵金属"},
    {"B", "清算系统"}, {"C", "存管"}, {"D", "基金"}, {"E", "同业合作平台"},
};
const CodeText kCertTypes[] = {
    {"10", "身份证"},
    {"11", "港澳通行证"},
    {"12", "户口簿"},
    {"13", "军人身份证件"},
    {"14", "武装警察身份证件"},
    {"15", "护照"},
    {"16", "台湾居民往来大陆通行证或其他有效旅行证件"},
    {"51", "法人代码证（对应营业执照）"},
    {"52", "政府批文"},
    {"53", "登记证书"},
    {"54", "开户证明"},
    {"55", "主管部门批文"},
    {"56", "借款合同"},
    {"57", "主管部门证明"},
    {"58", "财政部门证明"},
    {"59", "法规、规章"},
    {"60", "政府部门文件"},
};

template <std::size_t N>
CString TextOr(const CodeText (&table)[N], const CString& code, const CString& otherwise)
{
    const char* text = Lookup(table, code);
    // The fallback is returned as given, so each caller decides between empty text, the code
    // itself, or a fixed text.
    return text != nullptr ? CString(text) : otherwise;
}

} // namespace

CString CurrencyName(const CString& code)
{
    return TextOr(kCurrencyNames, code, CString());
}

CString CurrencyCode(const CString& name)
{
    return TextOr(kCurrencyCodes, name, CString());
}

CString CashRemitName(CString& code)
{
    // This overload upper-cases the caller's own string before the lookup: "c" becomes "C" and
    // gives 钞.
    code.MakeUpper();
    return TextOr(kCashRemit, code, CString());
}

CString CashRemitName(const CString& code)
{
    // The copy keeps the caller's const text unchanged; a non-const lvalue selects the CString&
    // overload, so this does not recurse.
    CString upper = code;
    return CashRemitName(upper);
}

CString CustomerKindName(const CString& code)
{
    // An unknown customer kind comes back as the code itself, for example "02" gives "02".
    return TextOr(kCustomerKinds, code, code);
}

CString RiskLevelName(const CString& level)
{
    return TextOr(kRiskLevels, level, CString());
}

CString ChannelName(const CString& code)
{
    // An unknown channel gives 未定义代码 rather than empty text.
    return TextOr(kChannels, code, CString("未定义代码"));
}

CString CertTypeNameOf(const CString& code)
{
    return TextOr(kCertTypes, code, CString());
}
