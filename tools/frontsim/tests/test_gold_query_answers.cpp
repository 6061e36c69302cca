// The paged query "6002" of the front end: the page of rows asked for with
// the values of the asked fields, stepping through the pages, a refused
// query id and the closed-connection fault.
#include "frontsim/GoldQueryAnswers.h"

#include "ArrayListMsg.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using frontsim::GoldQueryAnswers;

// The parts of one 6002 answer that the tests check; pageCount and currPage start at -1, a value
// no page number takes.
struct Result {
    std::string code;
    int pageCount = -1;
    int currPage = -1;
    ArrayListMsg rows;
    frontsim::EFault fault = frontsim::EFault::None;
};

// Builds a 6002 request with oper_flag 1, the page size, the page number, one field row and an
// empty prod_code, runs the installed handler, and reads back the header code, the page
// parameters, the rows and the fault kind.
Result Ask(frontsim::HandlerTable& table, const std::string& queryId, int size, int page)
{
    frontsim::ShortRequest req;
    req.packet.AddParameter("oper_flag", 1);
    req.packet.AddParameter("paginal_num", size);
    req.packet.AddParameter("curr_page", page);
    req.packet.AddParameter("query_id", queryId);
    ArrayListMsg fields, row;
    row.AddValue(std::string("match_no"));
    row.AddValue(std::string("exch_date"));
    // alm_view_field is a list holding one row whose values are the field names, so each returned
    // row carries match_no and then exch_date.
    fields.AddValue(row);
    req.packet.AddParameter("alm_view_field", fields);
    req.packet.AddParameter("prod_code", std::string());
    frontsim::ShortAnswer a;
    table.Find("6002")(req, a);
    Result r;
    tagRspHead head;
    a.packet.GetHeader(head);
    // returnCode is a fixed char array that may have no terminator, so strnlen bounds the copy;
    // trailing blanks are trimmed so codes compare as "00000000".
    r.code = std::string(head.returnCode, strnlen(head.returnCode, sizeof head.returnCode));
    while (!r.code.empty() && r.code.back() == ' ')
        r.code.pop_back();
    a.packet.GetParameterVal("page_count", r.pageCount);
    a.packet.GetParameterVal("curr_page", r.currPage);
    a.packet.GetParameterVal("alm_result", r.rows);
    r.fault = a.fault.kind;
    return r;
}

TEST(GoldQueryAnswers, PagesOfRowsWithTheAskedFields)
{
    frontsim::HandlerTable table;
    GoldQueryAnswers answers;
    frontsim::ManualClock clock;
    clock.SetCalendar("20270301093000");   // the rows' days run back over the month's turn
    answers.SetClock(clock);
    answers.Install(table);
    // The table has 45 rows in all: size 20 gives pages of 20, 20 and 5 rows, the third starting
    // at row 40; page 9 is clamped to the last page; size 50 fits all 45 rows on one page; size 0
    // gives five pages of 10 rows.
    struct Step {
        int size, page;
        int pageCount, currPage, rows;
        int firstRow;
    } steps[] = {
        {20, 1, 3, 1, 20, 0}, {20, 2, 3, 2, 20, 20}, {20, 3, 3, 3, 5, 40},
        {20, 9, 3, 3, 5, 40}, {50, 1, 1, 1, 45, 0},  {0, 1, 5, 1, 10, 0},
    };
    for (const Step& s : steps) {
        const Result r = Ask(table, "AcctMatchFlow", s.size, s.page);
        SCOPED_TRACE(std::to_string(s.size) + "/" + std::to_string(s.page));
        EXPECT_EQ(r.code, "00000000");
        EXPECT_EQ(r.pageCount, s.pageCount);
        EXPECT_EQ(r.currPage, s.currPage);
        ASSERT_EQ(r.rows.size(), s.rows);
        const ArrayListMsg first = r.rows.GetValue(0);
        ASSERT_EQ(first.size(), 2);
        // Value gives the expected text of a field for a row index and day, so matching the first
        // row also shows the index at which the page starts.
        EXPECT_EQ(first.GetStringEx(0), GoldQueryAnswers::Value("match_no", s.firstRow, "20270301"));
        EXPECT_EQ(first.GetStringEx(1), GoldQueryAnswers::Value("exch_date", s.firstRow, "20270301"));
        for (int i = 0; i < r.rows.size(); ++i) {   // earlier days, within the eleven before
            const std::string day = r.rows.GetValue(i).GetStringEx(1);
            EXPECT_LT(day, "20270301");
            // Eight-digit day strings compare in the same order as the dates, so these string
            // bounds check the range of days.
            EXPECT_GE(day, "20270218");
        }
    }
    // Each Ask is recorded, six here, and the first request's last parameter is prod_code, the
    // last one Ask adds.
    const auto requests = answers.Requests();
    ASSERT_EQ(requests.size(), 6u);
    EXPECT_EQ(requests[0].back().first, "prod_code");
}

TEST(GoldQueryAnswers, UnknownQueryIdIsRefusedAndTheFaultClosesTheConnection)
{
    frontsim::HandlerTable table;
    GoldQueryAnswers answers;
    answers.Install(table);
    // An unknown query id is refused with HJ006002 and no rows, but the answer still reports one
    // page.
    Result r = Ask(table, "NoSuchQuery", 20, 1);
    EXPECT_EQ(r.code, "HJ006002");
    EXPECT_EQ(r.rows.size(), 0);
    EXPECT_EQ(r.pageCount, 1);
    answers.SetPageCount(4);
    EXPECT_EQ(Ask(table, "AcctFundHis", 20, 1).pageCount, 4);
    answers.FailQueries(true);
    EXPECT_EQ(Ask(table, "AcctFundHis", 20, 1).fault, frontsim::EFault::Close);
    // Reset drops the page-count override, the failure switch and the recorded requests, so only
    // the request after it is counted.
    answers.Reset();
    r = Ask(table, "AcctFundHis", 20, 1);
    EXPECT_EQ(r.fault, frontsim::EFault::None);
    EXPECT_EQ(r.pageCount, 1);
    EXPECT_EQ(r.rows.size(), 5);
    EXPECT_EQ(answers.Requests().size(), 1u);
}

} // namespace
