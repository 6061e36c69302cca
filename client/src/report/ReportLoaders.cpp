/*
 * Turns a statement answer into the blocks of a CReportBase, and a delivery answer into its slip
 * fields. LoadStatement runs eight loaders in a fixed order; each reads one table of the answer
 * and returns without change when that table is empty, so missing sections stay blank. The fund
 * block depends on the report's m_kind, which must be set before loading. The five tables go
 * through one table-driven routine, LoadGrid, each with a GridSpec naming headers, source keys,
 * money columns, widths and wrapping columns.
 */
#include "ReportLoaders.h"

#include "CReportBase.h"
#include "GoldRecords.h"
#include "GoldTextFunctions.h"

#include <cstdio>
#include <cstdlib>

namespace {

// The cell's text goes through FormatMoney with false as its second argument.
CString Money(const HashtableMsg& t, int row, const char* key)
{
    return FormatMoney(CString(t.GetString(row, key)), false);
}

// Only the first `columns` entries of each array are read.
struct GridSpec {
    const char* headers[11];
    const char* keys[11];
    int columns;
    unsigned moneyMask;  // bit j: column j through FormatMoney
    // These are percent widths, copied as they are into each ColumnDesc.
    int widths[11];
    int wrapColumns[2];  // -1: none
    // This value is applied only to the columns named in wrapColumns.
    int splitAt;
};

void LoadGrid(ReportGrid& grid, const HashtableMsg& table, const GridSpec& layout, const char* header1 = nullptr)
{
    const int rows = table.size();
    if (rows <= 0)
        return;
    // The first `columns` cells form the header row; header1, when given, replaces only the header
    // of column 1.
    for (int j = 0; j < layout.columns; ++j)
        grid.cells.emplace_back(j == 1 && header1 ? header1 : layout.headers[j]);
    // Data follows row by row, one cell per column. Example: the defer mask (1<<8)|(1<<9) sends
    // columns 8 and 9 through FormatMoney and the rest as sent.
    for (int r = 0; r < rows; ++r)
        for (int j = 0; j < layout.columns; ++j)
            grid.cells.push_back((layout.moneyMask >> j) & 1u ? Money(table, r, layout.keys[j])
                                                            : CString(table.GetString(r, layout.keys[j])));
    // rows counts data rows only, not the header. cells and rows are appended to, while columns
    // are rebuilt on each call.
    grid.rows += rows;
    grid.columns.clear();
    for (int j = 0; j < layout.columns; ++j) {
        ColumnDesc d;
        d.widthPercent = layout.widths[j];
        // A column named in either wrapColumns slot gets the header wrap and splitAt; -1 matches
        // no column.
        if (j == layout.wrapColumns[0] || j == layout.wrapColumns[1]) {
            d.wrapHeader = true;
            d.splitAt = layout.splitAt;
        }
        grid.columns.push_back(d);
    }
}

}  // namespace

void LoadCustomerInfo(CReportBase& report, const tagRsp6007& answer)
{
    const HashtableMsg& t = answer.AcctSettleRisk;
    if (t.size() <= 0)
        return;
    CString risk(t.GetString(0, "risk_index"));
    // An empty risk index is shown as 0.00.
    if (risk.IsEmpty())
        risk = "0.00";
    const CString branch(t.GetString(0, "branch_id"));
    report.m_customerLines.emplace_back("交易编码", CString(t.GetString(0, "acct_no")), true);
    report.m_customerLines.emplace_back("客户名称", CString(t.GetString(0, "cust_abbr")), true);
    report.m_customerLines.emplace_back("代理机构", branch, true);
    report.m_customerLines.emplace_back("银行账号", CString(t.GetString(0, "account_no")), true);
    report.m_customerLines.emplace_back("风险度", risk, true);
    report.m_customerLines.emplace_back("追缴资金", Money(t, 0, "need_bal"), true);

    // This widens the third column for long branch ids. A length of 30 gives w = 12 and widths 33,
    // 21, 46; any length of 41 or more hits the cap, giving 33, 0, 67. The three widths always add
    // to 100.
    int w = branch.GetLength() > 24 ? 2 * (branch.GetLength() - 24) : 0;
    if (w > 33)
        w = 33;
    report.m_customerWidths[0] = 33;
    report.m_customerWidths[1] = 33 - w;
    report.m_customerWidths[2] = 34 + w;
}

void LoadFundInfo(CReportBase& report, const tagRsp6007& answer)
{
    const HashtableMsg& t = answer.AcctSettleFund;
    if (t.size() <= 0)
        return;
    static const char* const keys[14] = {"last_bal",     "margin",         "deli_margin",  "curr_bal",
                                         "reserve",      "base_margin",    "curr_can_use", "deli_prepare",
                                         "long_froz",    "take_margin",    "stor_fare_froz", "last_margin",
                                         "last_take_margin", "last_stor_fare_froz"};
    // In the monthly layout, position i reads keys[monthly[i]], so monthLabels line up with the
    // reordered fields; for example, position 1 reads keys[3], curr_bal.
    static const int monthly[14] = {0, 3, 6, 1, 4, 7, 2, 5, 8, 11, 12, 13, 9, 10};
    static const char* const dailyLabels[14] = {"上期余额", "交易保证金", "交割保证金", "本期余额", "溢短备付金",
                                                "基础保证金", "本期可用", "交割准备金", "法律冻结", "提货保证金",
                                                "仓储保证金", "上日持仓保证金", "上日提货保证金", "上日仓储保证金"};
    static const char* const monthLabels[14] = {"上期余额", "本期余额", "本期可用", "交易保证金", "溢短备付金",
                                                "交割准备金", "交割保证金", "基础保证金", "法律冻结", "上期持仓保证金",
                                                "上期提货保证金", "上期仓储保证金", "提货保证金", "仓储保证金"};
    // Any kind other than kDaily, the list kind included, uses the monthly order.
    const bool daily = report.m_kind == CReportBase::kDaily;
    for (int i = 0; i < 14; ++i)
        report.m_fundLines.emplace_back(daily ? dailyLabels[i] : monthLabels[i],
                                        Money(t, 0, keys[daily ? i : monthly[i]]), false);
    // A blank line closes the block, making 15 lines.
    report.m_fundLines.emplace_back("", "", false);
}

void LoadFundDetail(CReportBase& report, const tagRsp6007& answer)
{
    const HashtableMsg& t = answer.AcctSettleFundDetail;
    if (t.size() <= 0)
        return;
    static const char* const items[21][2] = {
        {"存入金额", "in_bal"},         {"转出金额", "out_bal"},       {"买入金额", "buy_bal"},
        {"卖出金额", "sell_bal"},       {"本期盈亏", "surplus"},       {"交易手续费", "exch_fare"},
        {"交割手续费", "deli_fare"},    {"质押登记费", "impawn_fare"}, {"租借登记费", "lend_fare"},
        {"溢短金额", "diff_bal"},       {"品种升贴水", "variety_agio"}, {"条块升贴水", "item_agio"},
        {"品牌升贴水", "brand_agio"},   {"白银滞纳金", "ag_late_fare"}, {"白银罚款", "ag_amerce"},
        {"仓储费", "storage_fee"},      {"运保费", "trans_fee"},       {"超期费", "over_due_fee"},
        {"递延费", "defer_fee"},        {"违约金", "breach_fee"},      {"入账利息", "incr_inte"}};
    double sum = 0;
    for (const auto& item : items) {
        const std::string sent = t.GetString(0, item[1]);
        // Each raw text is parsed with strtod, so an empty or non-numeric value adds 0; the net
        // amount is the plain sum of all 21 values.
        sum += std::strtod(sent.c_str(), nullptr);
        report.m_detailLines.emplace_back(item[0], FormatMoney(CString(sent), false), false);
    }
    char buf[64];
    // The sum is rounded to two decimals before FormatMoney.
    std::snprintf(buf, sizeof buf, "%.2f", sum);
    report.m_netAmount = FormatMoney(CString(buf), false);
}

void LoadStorage(CReportBase& report, const tagRsp6007& answer)
{
    static const GridSpec layout{{"交割品种", "上期库存", "可用库存", "待提库存", "质押库存", "冻结库存", "本期买入",
                                "本期卖出", "本期存入", "本期提出", "库存总量"},
                               {"variety_id", "last_amt", "curr_can_use", "app_froz_amt", "impawn_amt", "froz_amt",
                                "buy_amt", "sell_amt", "in_amt", "out_amt", "curr_amt"},
                               11, 0u, {0}, {-1, -1}, 0};
    LoadGrid(report.m_grids[CReportBase::kStorage], answer.AcctSettleStorage, layout);
}

void LoadDeferPositions(CReportBase& report, const tagRsp6007& answer)
{
    static const GridSpec layout{{"合约代码", "持仓方向", "上期持仓", "本期开仓", "本期平仓", "本期交收", "中立仓建仓",
                                "本期持仓量", "开仓均价", "持仓均价"},
                               {"prod_code", "long_short", "last_amt", "open_amt", "cov_amt", "deli_amt",
                                "mid_deli_amt", "curr_amt", "open_price", "hold_price"},
                               10, (1u << 8) | (1u << 9), {12, 9, 9, 9, 9, 9, 9, 9, 13, 13}, {6, 7}, 8};
    LoadGrid(report.m_grids[CReportBase::kDefer], answer.AcctSettleDefer, layout);
}

void LoadSurplus(CReportBase& report, const tagRsp6007& answer)
{
    static const GridSpec layout{{"合约代码", "本期结算价", "本期盈亏"},
                               {"prod_code", "settle_price", "market_surplus"},
                               3, (1u << 1) | (1u << 2), {0}, {-1, -1}, 0};
    // Only non-daily reports replace the header of column 1.
    LoadGrid(report.m_grids[CReportBase::kSurplus], answer.AcctSettleSurplus, layout,
             report.m_kind == CReportBase::kDaily ? nullptr : "期末结算价");
}

void LoadMatchFlow(CReportBase& report, const tagRsp6007& answer)
{
    static const GridSpec layout{{"成交编号", "报单号", "合约代码", "交易方向", "成交价格", "成交数量", "成交金额",
                                "手续费"},
                               {"match_no", "order_no", "prod_code", "exch_code", "match_price", "match_amt",
                                "match_bal", "exch_fare"},
                               8, (1u << 4) | (1u << 6) | (1u << 7), {19, 12, 10, 14, 10, 7, 16, 12}, {5, -1}, 4};
    LoadGrid(report.m_grids[CReportBase::kMatchFlow], answer.AcctSettleMatchFlow, layout);
}

void LoadFundFlow(CReportBase& report, const tagRsp6007& answer)
{
    static const GridSpec layout{{"交易日期", "交易流水号", "存取方向", "发生金额", "银行日期", "银行流水号"},
                               {"exch_date", "serial_no", "access_way", "exch_bal", "bk_date", "bk_seq_no"},
                               6, 1u << 3, {15, 15, 15, 15, 15, 25}, {-1, -1}, 0};
    LoadGrid(report.m_grids[CReportBase::kFundFlow], answer.AcctSettleFundInOutFlow, layout);
}

void LoadStatement(CReportBase& report, const tagRsp6007& answer)
{
    LoadCustomerInfo(report, answer);
    LoadFundInfo(report, answer);
    LoadFundDetail(report, answer);
    LoadStorage(report, answer);
    LoadDeferPositions(report, answer);
    LoadSurplus(report, answer);
    LoadMatchFlow(report, answer);
    LoadFundFlow(report, answer);
}

void LoadDeliverySlip(CReportBase& report, const tagRsp5103& answer)
{
    // Only the first row of the detail list is read.
    const ArrayListMsg row = answer.alm_take_sheet_detail.GetValue(0);
    // Slot i of m_slip takes field fields[i] of that row.
    static const int fields[CReportBase::kSlipValues] = {1, 22, 5, 6, 2, 4, 14, 15, 16, 17, 18, 19, 20, 21, 23, 24, 25};
    for (int i = 0; i < CReportBase::kSlipValues; ++i)
        report.m_slip[i] = CString(row.GetStringEx(fields[i]));
    report.m_slipVariety = CString(row.GetStringEx(8));
    // The value is divided by 1000 and passed through float before two-decimal formatting; for
    // example, 12500 becomes 12.50.
    const float weight = static_cast<float>(std::strtod(row.GetStringEx(9).c_str(), nullptr) / 1000.0);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(weight));
    report.m_slipWeight = CString(buf);
    report.m_slipPreparer = CString(row.GetStringEx(3));
}
