/*
 * Answers the paged account-query request with result rows built either from a day source's rows,
 * filtered by the request, or from figures made up from the field name and row number. Every
 * request's parameters are recorded for Requests(). FailQueries turns answers into closed
 * connections, and SetPageCount overrides the reported page count until Reset. SetClock must be
 * called before any answer is built, since each answer reads today from the clock.
 */
#include "frontsim/GoldQueryAnswers.h"

#include "frontsim/Amounts.h"
#include "frontsim/DemoDays.h"

#include "ArrayListMsg.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace frontsim {

namespace {

const std::map<std::string, int>& RowCounts()
{
    // Fixed row counts of the generated queries. Any other query id has zero rows and gets the
    // not-found answer, unless a day source supplies rows.
    static const std::map<std::string, int> counts = {
        {"AcctMatchFlow", 45},      {"AcctEntrFlow", 12},    {"AcctMatchFlowHis", 25},
        {"AcctEntrFlowHis", 8},     {"AcctDeferPosiDetail", 6}, {"AcctDeferPosiHis", 7},
        {"AcctFundHis", 5},         {"AcctStorageHis", 4},   {"AcctFundAutoInOutFlow", 9},
    };
    return counts;
}

std::string Format(const char* format, int a)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, format, a);
    return buf;
}

bool EndsWith(const std::string& s, const char* tail)
{
    const std::string t = tail;
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

} // namespace

int GoldQueryAnswers::RowCount(const std::string& queryId)
{
    const auto it = RowCounts().find(queryId);
    return it == RowCounts().end() ? 0 : it->second;
}

std::string GoldQueryAnswers::Value(const std::string& field, int row, const std::string& today)
{
    static const char* const kProducts[] = {"Au99.99", "Au(T+D)", "Ag(T+D)", "Au99.95"};
    static const char* const kExchCodes[] = {"4011", "4041", "4042", "4012", "4043"};
    const int n = row + 1;
    // Dates run one to eleven days back from today and repeat every 11 rows: row 0 and row 11 are
    // both one day back.
    if (field == "exch_date" || field == "bk_plat_date" || field == "stor_date")
        return DaysFrom(today, -(1 + row % 11));
    // Times are 0930 followed by the row modulo 60 as seconds, so row 75 gives 093015.
    if (field == "accept_time" || field == "exch_time" || field == "e_exch_time" || field == "c_exch_time")
        return Format("0930%02d", row % 60);
    if (field == "prod_code")
        return kProducts[row % 4];
    if (field == "variety_id")
        return row % 2 == 0 ? "AU9999" : "AG999";
    if (field == "exch_code")
        return kExchCodes[row % 5];
    if (field == "market_id")
        return row % 2 == 0 ? "00" : "02";
    if (field == "bs")
        return row % 2 == 0 ? "b" : "s";
    if (field == "offset_flag")
        return row % 2 == 0 ? "0" : "1";
    if (field == "long_short")
        return row % 2 == 0 ? "l" : "s";
    if (field == "entr_stat")
        return row % 3 == 0 ? "m" : "o";
    if (field == "cancel_flag" || field == "deli_flag")
        return "0";
    if (field == "access_way")
        return row % 2 == 0 ? "1" : "2";
    if (field == "check_stat1" || field == "check_stat2")
        return "1";
    if (field == "in_account_flag")
        return "1";
    // The suffix tests come after the exact names, and their order settles overlaps. A name ending
    // in _no gets a serial such as 2026000001 for row 0 before the price or amount tests are
    // tried.
    if (EndsWith(field, "term_type"))
        return "1";
    if (EndsWith(field, "_no"))
        return Format("2026%06d", n);
    // Row 0 gives n = 1 and the scaled integer 38150 with two decimals, rising by 100 per row.
    if (EndsWith(field, "price"))
        return ScaledText((380 + n) * 100 + 50, 2);
    if (EndsWith(field, "amount") || EndsWith(field, "_amt"))
        return Format("%d", n);
    // Money and anything else: an amount growing with the row.
    return ScaledText(std::int64_t{1000} * n * 100 + 25, 2);
}

void GoldQueryAnswers::Install(HandlerTable& handlers)
{
    handlers.SetBusiness("6002", [this](const ShortRequest& r, ShortAnswer& a) { Answer(r, a); });
}

void GoldQueryAnswers::SetClock(PaceClock& clock)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_clock = &clock;
}

void GoldQueryAnswers::Reset()
{
    std::lock_guard<std::mutex> g(m_lock);
    m_requests.clear();
    m_fail = false;
    m_pageCount = 0;
}

void GoldQueryAnswers::FailQueries(bool fail)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_fail = fail;
}

void GoldQueryAnswers::SetPageCount(int pages)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_pageCount = pages;
}

std::vector<GoldQueryAnswers::Params> GoldQueryAnswers::Requests() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_requests;
}

void GoldQueryAnswers::SetDaySource(DaySource source)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_day = std::move(source);
}

void GoldQueryAnswers::Answer(const ShortRequest& req, ShortAnswer& a)
{
    Params params;
    // All parameters are copied first so the recorded request shows them even when the answer
    // fails.
    for (const std::string& k : req.packet.GetKeys()) {
        std::string v;
        req.packet.GetParameterVal(k, v);
        params.emplace_back(k, v);
    }
    std::string queryId;
    req.packet.GetParameterVal("query_id", queryId);
    DaySource day;
    {
        std::lock_guard<std::mutex> g(m_lock);
        // The source is copied under the lock and called outside it, so a source that takes its
        // own locks does not run while this one is held.
        day = m_day;
    }
    std::optional<std::vector<Row>> dayRows = day ? day(queryId) : std::nullopt;
    if (dayRows) {
        // Each pair maps a request parameter to the row field it filters. An empty or missing
        // parameter matches every row, and b_offset_flag is compared with the row's offset_flag.
        const std::pair<const char*, const char*> conditions[] = {
            {"prod_code", "prod_code"}, {"exch_code", "exch_code"}, {"b_offset_flag", "offset_flag"}};
        std::vector<Row> kept;
        for (Row& row : *dayRows) {
            bool match = true;
            for (const auto& [condition, field] : conditions) {
                std::string wanted;
                req.packet.GetParameterVal(condition, wanted);
                match = match && (wanted.empty() || row[field] == wanted);
            }
            if (match)
                kept.push_back(std::move(row));
        }
        dayRows = std::move(kept);
    }
    std::lock_guard<std::mutex> g(m_lock);
    m_requests.push_back(params);
    // The request is recorded before the failure check, so failed queries still appear in
    // Requests().
    if (m_fail) {
        a.fault.kind = EFault::Close;
        return;
    }
    int size = 0;
    int page = 0;
    req.packet.GetParameterVal("paginal_num", size);
    req.packet.GetParameterVal("curr_page", page);
    // A missing or non-positive page size falls back to 10 rows.
    if (size < 1)
        size = 10;
    a.packet.AddParameter("oper_flag", 1);
    a.packet.AddParameter("paginal_num", size);
    const int rows = dayRows ? static_cast<int>(dayRows->size()) : RowCount(queryId);
    // Only generated queries with no known count reach this branch. A day source that returns zero
    // rows still gets a normal, empty success page.
    if (rows == 0 && !dayRows) {
        a.SetReturnCode("HJ006002");
        a.packet.AddParameter("rsp_msg", std::string("查询编号不存在"));
        a.packet.AddParameter("page_count", m_pageCount > 0 ? m_pageCount : 1);
        a.packet.AddParameter("curr_page", 1);
        a.packet.AddParameter("alm_result", ArrayListMsg());
        return;
    }
    // Ceiling division, with at least one page. For example, 45 rows of 10 make 5 pages, a
    // requested page 0 or 7 is clamped to 1 or 5, and page 5 covers rows 40 to 44.
    const int pages = std::max(1, (rows + size - 1) / size);
    page = std::clamp(page, 1, pages);
    ArrayListMsg asked;
    req.packet.GetParameterVal("alm_view_field", asked);
    // Only the first entry of alm_view_field is read. It lists the wanted field names, and each
    // result row carries its values in that order.
    const ArrayListMsg fields = asked.GetValue(0);
    const std::string today = m_clock->Today();
    ArrayListMsg result;
    for (int r = (page - 1) * size; r < std::min(rows, page * size); ++r) {
        ArrayListMsg row;
        for (int f = 0; f < fields.size(); ++f) {
            const std::string field = fields.GetStringEx(f);
            if (!dayRows) {
                row.AddValue(Value(field, r, today));
                continue;
            }
            const Row& values = (*dayRows)[static_cast<std::size_t>(r)];
            const auto it = values.find(field);
            // A field the day row lacks is answered with an empty string.
            row.AddValue(it == values.end() ? std::string() : it->second);
        }
        result.AddValue(row);
    }
    a.SetReturnCode("00000000");
    // The override changes only the reported page count; the rows sent still follow the real page
    // split.
    a.packet.AddParameter("page_count", m_pageCount > 0 ? m_pageCount : pages);
    a.packet.AddParameter("curr_page", page);
    a.packet.AddParameter("alm_result", result);
}

} // namespace frontsim
