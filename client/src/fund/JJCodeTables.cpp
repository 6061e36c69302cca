/*
 * Turns the fund business's short codes into display text and supplies the fund type combo
 * entries. Each function builds its pair table once, on its first call, as a function-local
 * static, then hands it to Lookup. JJFundTypeEntries and JJFundTypeCodeAt work together: the
 * combo's selected index goes in and the code for that entry comes out.
 */
#include "JJCodeTables.h"

#include <utility>

namespace {

using Table = std::vector<std::pair<const char*, const char*>>;

// Scans the pairs in order and returns the value of the first key equal to the given string, so a
// repeated key later in a table is never reached. A miss returns the fallback, which is empty
// unless one is passed.
CString Lookup(const Table& table, const CString& key, const char* otherwise = "")
{
    for (const auto& [k, v] : table)
        if (key == k)
            return v;
    return otherwise;
}

} // namespace

const std::vector<CString>& JJFundTypeEntries()
{
    static const std::vector<CString> entries = {"---请选择---", "股票",   "债券",       "货币",  "积极配置",
                                                 "保本型",       "保守配置型", "短债型", "全部"};
    return entries;
}

// Entries 1 to 7 give the codes "0" to "6": index 3 gives '0' + 3 - 1, which is "2". Index 0 (the
// placeholder entry), 8 (the last entry), -1 (no selection) and any other index give an empty
// code.
CString JJFundTypeCodeAt(int index)
{
    if (index >= 1 && index <= 7)
        return CString(static_cast<char>('0' + index - 1));
    return CString();
}

CString JJFundTypeText(const CString& code)
{
    static const Table t = {{"0", "股票型"},   {"1", "债券型"}, {"2", "货币型"},   {"3", "积极配置型"}, {"4", "保本型"},
                            {"5", "保守配置型"}, {"6", "短债型"}, {"8", "专户理财"}, {"9", "集合理财"}};
    return Lookup(t, code);
}

CString JJDividendText(const CString& code)
{
    static const Table t = {{"0", "红利转投资"}, {"1", "现金分红"}};
    return Lookup(t, code);
}

CString JJDividendCode(const CString& text)
{
    // Keys are the exact texts of JJDividendText, so a text returned from there maps back to its
    // code.
    static const Table t = {{"红利转投资", "0"}, {"现金分红", "1"}};
    return Lookup(t, text);
}

CString JJDeductionMethodText(const CString& code)
{
    static const Table t = {{"0", "按余额比例扣款"}, {"1", "按递增金额扣款"}, {"2", "按固定金额"}};
    return Lookup(t, code);
}

CString JJChargeModeText(const CString& code)
{
    static const Table t = {{"0", "前端收费"}, {"1", "后端收费"}, {"2", "组合"}, {"3", "货币基金"}};
    return Lookup(t, code);
}

CString JJTerminationText(const CString& code)
{
    static const Table t = {{"0", "终止日期"}, {"1", "扣款期数"}, {"2", "累计扣款金额"}};
    return Lookup(t, code);
}

CString JJFundStatusText(const CString& code)
{
    static const Table t = {{"0", "正常交易"},     {"1", "发行"},     {"2", "发行成功"}, {"3", "发行失败"},
                            {"4", "基金停止交易"}, {"5", "停止申购"}, {"6", "停止赎回"}, {"7", "权益登记"},
                            {"8", "红利发放"},     {"9", "基金封闭"}, {"a", "基金终止"}, {"c", "发行前"}};
    // This is the only table with a non-empty fallback, so an unknown code such as "b" still shows
    // text.
    return Lookup(t, code, "未定义代码");
}

CString JJPlanOperationText(const CString& code)
{
    static const Table t = {{"2", "暂停"}, {"3", "恢复"}, {"4", "撤销"}};
    return Lookup(t, code);
}
