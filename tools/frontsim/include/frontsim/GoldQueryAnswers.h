// GoldQueryAnswers: the paged query "6002" of the gold query pages on the
// short routes, from rows made in code for each known query id:
//   AcctMatchFlow 45 rows, AcctEntrFlow 12, AcctMatchFlowHis 25,
//   AcctEntrFlowHis 8, AcctDeferPosiDetail 6, AcctDeferPosiHis 7,
//   AcctFundHis 5, AcctStorageHis 4, AcctFundAutoInOutFlow 9.
// A row has a value for any field name (Value): dates, times, codes of the
// demo code tables, amounts and counts, each varying with the row; its
// dates are the 1st to the 11th day before today (the clock's day,
// SetClock; the machine's by default).
//
// Answer: "00000000", oper_flag 1, paginal_num as asked (10 when it is
// below 1), page_count = the pages of that size (at least 1), curr_page as
// asked (kept within them), and alm_result: the rows of that page, each a
// list of the values of the asked alm_view_field names in their order.
// An unknown query id is refused ("HJ006002", rsp_msg "查询编号不存在")
// without rows, page_count 1.  Knobs: FailQueries(true) closes the
// connection without answering; SetPageCount(n) writes n as page_count
// (0: computed); Reset undoes both and forgets the requests.
// Requests(): every "6002" request's parameters, in their order.
//
// SetDaySource(source): a query id for which the source gives rows (the day
// queries of the book, GoldTradeAnswers::DayRows) is answered from those
// rows instead -- field name to value, "" for a field a row lacks -- keeping
// only the rows that match the request's conditions prod_code, exch_code
// and b_offset_flag (offset_flag) where they are given.
//
// Threading: every operation is safe on any thread.
#pragma once

#include "frontsim/HandlerTable.h"
#include "frontsim/Pacer.h"

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace frontsim {

class GoldQueryAnswers {
public:
    using Params = std::vector<std::pair<std::string, std::string>>;
    using Row = std::map<std::string, std::string>;
    using DaySource = std::function<std::optional<std::vector<Row>>(const std::string& queryId)>;

    void Install(HandlerTable& handlers);
    void Reset();
    void FailQueries(bool fail);
    void SetPageCount(int pages);
    void SetDaySource(DaySource source);
    std::vector<Params> Requests() const;

    // Rows of a query id (0 for an unknown one) and the value of a field.
    static int RowCount(const std::string& queryId);
    static std::string Value(const std::string& field, int row, const std::string& today);
    void SetClock(PaceClock& clock);

private:
    void Answer(const ShortRequest& req, ShortAnswer& a);

    mutable std::mutex m_lock;
    std::vector<Params> m_requests;
    bool m_fail = false;
    int m_pageCount = 0;
    DaySource m_day;
    PaceClock* m_clock = &PaceClock::Real();
};

} // namespace frontsim
