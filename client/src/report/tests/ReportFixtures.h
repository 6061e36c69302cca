// Statement and slip answers for the report tests, and a report drawn on a
// recording device.
#pragma once

#include "CDC.h"
#include "CReportBase.h"
#include "DrawRecorder.h"
#include "GoldRecords.h"
#include "ReportLoaders.h"

#include <memory>
#include <string>
#include <vector>

namespace reporttest {

// Appends one row to the table and stores each pair in it as a string, in the order given; a row
// is added even when kv is empty, so the row count always grows by one.
inline void Row(HashtableMsg& t, const std::vector<std::pair<std::string, std::string>>& kv)
{
    const int r = t.AddRow();
    for (const auto& [k, v] : kv)
        t.SetString(r, k, v);
}

// A statement answer with every block and the given numbers of grid rows.
inline tagRsp6007 Statement(int storage = 2, int defer = 2, int surplus = 2, int match = 3, int flow = 2,
                            const std::string& branch = "0101")
{
    // risk_index is sent empty, so LoadCustomerInfo shows "0.00" for it; branch lets a test pass a
    // long branch name that widens the branch column.
    tagRsp6007 a;
    Row(a.AcctSettleRisk, {{"acct_no", "1020003001"},
                           {"cust_abbr", "张三"},
                           {"branch_id", branch},
                           {"account_no", "6222020200112233"},
                           {"risk_index", ""},
                           {"need_bal", "1234.5"}});
    // One fund row carrying the fourteen values LoadFundInfo lays out, in either daily or monthly
    // order.
    Row(a.AcctSettleFund, {{"last_bal", "100000"}, {"margin", "2000"},      {"deli_margin", "0"},
                           {"curr_bal", "98000.5"}, {"reserve", "10"},      {"base_margin", "5000"},
                           {"curr_can_use", "91000"}, {"deli_prepare", "0"}, {"long_froz", "0"},
                           {"take_margin", "0"},    {"stor_fare_froz", "0"}, {"last_margin", "1900"},
                           {"last_take_margin", "0"}, {"last_stor_fare_froz", "0"}});
    // Only two detail values are sent, so the net amount is 100.5 + (-20) = 80.50, the figure the
    // layout test finds right-aligned beside "轧差".
    Row(a.AcctSettleFundDetail, {{"in_bal", "100.5"}, {"out_bal", "-20"}});
    // Grid rows are added by count; a count of 0 leaves that table without rows, and its loader
    // then adds nothing to the report.
    for (int i = 0; i < storage; ++i)
        Row(a.AcctSettleStorage, {{"variety_id", "Au99.99"}, {"last_amt", "1000"}, {"curr_amt", "1000"}});
    for (int i = 0; i < defer; ++i)
        Row(a.AcctSettleDefer, {{"prod_code", "Au(T+D)"}, {"long_short", "b"}, {"curr_amt", "3"},
                                {"open_price", "410.5"}, {"hold_price", "411"}});
    for (int i = 0; i < surplus; ++i)
        Row(a.AcctSettleSurplus, {{"prod_code", "Ag(T+D)"}, {"settle_price", "5000"}, {"market_surplus", "-120"}});
    // Each match row gets its own number ("M0", "M1", ...), which lets the page-split test count
    // match rows by their leading 'M'.
    for (int i = 0; i < match; ++i)
        Row(a.AcctSettleMatchFlow, {{"match_no", "M" + std::to_string(i)}, {"order_no", "O1"},
                                    {"prod_code", "Au(T+D)"}, {"exch_code", "4041"}, {"match_price", "410"},
                                    {"match_amt", "1"}, {"match_bal", "410000"}, {"exch_fare", "61.5"}});
    for (int i = 0; i < flow; ++i)
        Row(a.AcctSettleFundInOutFlow, {{"exch_date", "20261201"}, {"serial_no", "S1"}, {"access_way", "1"},
                                        {"exch_bal", "50000"}, {"bk_date", "20261201"}, {"bk_seq_no", "B1"}});
    return a;
}

// A delivery-slip answer: row 0 holds "f<position>" in every field but the
// weight (field 9, grams).
inline tagRsp5103 Slip()
{
    tagRsp5103 a;
    ArrayListMsg row;
    // 26 fields: field 8 is the variety and field 9 is 3000 grams, loaded as 3000 / 1000 = "3.00";
    // every other field reads "f<i>", so tests can find a value by its position, as with "f1",
    // "f22" or "f3".
    for (int i = 0; i < 26; ++i)
        row.AddValue(i == 9 ? std::string("3000") : i == 8 ? std::string("Au99.99") : "f" + std::to_string(i));
    a.alm_take_sheet_detail.AddValue(row);
    return a;
}

// A report with the print layout at a resolution, drawn page by page on a
// recorder.
struct PrintedReport {
    // Scale is dpi / 600, so 600 dpi draws at 1.0 and 300 dpi at 0.5, halving every layout
    // coordinate.
    explicit PrintedReport(int dpi) : report(ReportLayout::Print()), dpi(dpi)
    {
        report.m_scaleX = report.m_scaleY = static_cast<float>(dpi) / 600.0f;
    }
    // Records one page; the page count comes from ComputeHeight first.
    CDrawRecorder Page(int page)
    {
        CPrintInfo info;
        // ComputeHeight runs on each call, so any change made to the report between calls is laid
        // out again before the page is drawn.
        report.ComputeHeight(&info);
        info.m_nCurPage = static_cast<UINT>(page);
        CDrawRecorder rec(dpi);
        CDC dc;
        AttachRecorder(dc, &rec);
        report.RenderPage(&dc, &info);
        // The recorder is detached before it is returned, so the device context does not keep the
        // local recorder.
        AttachRecorder(dc, nullptr);
        return rec;
    }
    int Pages()
    {
        // With null print info, only the report's own page count is computed and read back.
        report.ComputeHeight(nullptr);
        return report.m_pageCount;
    }

    CReportBase report;
    int dpi;
};

inline std::vector<ReportLine> Lines(int n)
{
    std::vector<ReportLine> lines;
    // Numbered labels and values, so a test can find one line's value, such as "值78", by its text.
    for (int i = 0; i < n; ++i)
        lines.emplace_back("项目" + std::to_string(i) + ":", "值" + std::to_string(i));
    return lines;
}

}  // namespace reporttest
