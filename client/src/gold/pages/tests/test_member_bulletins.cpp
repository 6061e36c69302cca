// The member bulletin query without a window: the date check, the "8031"
// request, what each answer means and the list cells of a row.
#include "MemberBulletinQuery.h"

#include "GoldRecords.h"
#include "PacketHead.h"

#include "ArrayListMsg.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace hjbulletin;
using hjnotice::EOutcome;

namespace {

ArrayListMsg ListOf(std::initializer_list<const char*> cells)
{
    ArrayListMsg row;
    for (const char* c : cells)
        row.AddValue(std::string(c));
    return row;
}

tagRspHead HeadWithCode(const char* code)
{
    tagRspHead head;
    std::memset(&head, 0, sizeof head);
    std::strncpy(head.returnCode, code, sizeof head.returnCode - 1);
    return head;
}

TEST(MemberBulletinQuery, DateRangeComparesTheDaysOnly)
{
    struct Case {
        const char* start;
        const char* end;
        bool refused;
    };
    const Case cases[] = {
        {"20261201", "20261214", false},
        {"20261214", "20261214", false},   // one day, whatever the pickers' times
        {"20261215", "20261214", true},
        {"20261231", "20270101", false},
        {"20270101", "20261231", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + ".." + c.end);
        EXPECT_EQ(CheckDateRange(c.start, c.end), c.refused ? "查询的开始日期不能大于结束日期" : "");
    }
}

TEST(MemberBulletinQuery, RequestCarriesTheConditionsAsGiven)
{
    const Conditions cases[] = {
        {"B0001", "交易时间", "20261101", "20261214"},
        {"", "", "20261214", "20261214"},
    };
    for (const Conditions& c : cases) {
        tagReq8031 req;
        MakeRequest(c, req);
        EXPECT_EQ(req.oper_flag, 1);
        EXPECT_EQ(req.bulletin_id, c.bulletinId);
        EXPECT_EQ(req.title, c.title);
        EXPECT_EQ(req.s_exch_date, c.startDate);
        EXPECT_EQ(req.e_exch_date, c.endDate);
    }
}

TEST(MemberBulletinQuery, FailuresAndTheirPrompts)
{
    tagRsp8031 rsp;
    rsp.rsp_msg = "公告查询失败";
    rsp.alm_result.AddValue(ListOf({"B0001", "t", "c", "20261214"}));

    QueryAnswer a = ReadAnswer(-1, HeadWithCode("00000000"), rsp);
    EXPECT_EQ(a.outcome, EOutcome::kNotSent);
    EXPECT_EQ(Prompt(a), "连接服务器失败！");

    a = ReadAnswer(0, HeadWithCode("HJ000123"), rsp);
    EXPECT_EQ(a.outcome, EOutcome::kRefused);
    EXPECT_EQ(Prompt(a), "公告查询失败");
    EXPECT_TRUE(a.rows.empty());   // a refused answer shows no rows, even when it carries some

    tagRsp8031 none;
    a = ReadAnswer(0, HeadWithCode("00000000"), none);
    EXPECT_EQ(a.outcome, EOutcome::kEmpty);
    EXPECT_EQ(Prompt(a), "当前查询结果为空！");
}

TEST(MemberBulletinQuery, RowsAndTheirListCells)
{
    tagRsp8031 rsp;
    rsp.alm_result.AddValue(ListOf({"B0001", "A+B%41", "A%2BB+C%0AD%E5%85%AC%E5%91%8A", "20261214", "x", "y"}));
    rsp.alm_result.AddValue(ListOf({"B0002", "short"}));
    ArrayListMsg nested = ListOf({"B0003"});
    nested.AddValue(ListOf({"inner"}));
    rsp.alm_result.AddValue(nested);

    const QueryAnswer a = ReadAnswer(0, HeadWithCode("00000000"), rsp);
    ASSERT_EQ(a.outcome, EOutcome::kOk);
    ASSERT_EQ(a.rows.size(), 3u);
    EXPECT_EQ(a.rows[0].size(), 6u);   // kept as received: the detail decodes the content itself
    EXPECT_EQ(a.rows[0][2], "A%2BB+C%0AD%E5%85%AC%E5%91%8A");

    // Only the content is decoded; fields past the fourth have no column.
    const auto first = ListCells(a.rows[0]);
    EXPECT_EQ(std::string(first[0]), "B0001");
    EXPECT_EQ(std::string(first[1]), "A+B%41");
    EXPECT_EQ(std::string(first[2]), "A+B C\r\nD公告");
    EXPECT_EQ(std::string(first[3]), "20261214");

    const auto second = ListCells(a.rows[1]);
    EXPECT_EQ(std::string(second[1]), "short");
    EXPECT_EQ(std::string(second[2]), "");
    EXPECT_EQ(std::string(second[3]), "");

    const auto third = ListCells(a.rows[2]);
    EXPECT_EQ(std::string(third[0]), "B0003");
    EXPECT_EQ(std::string(third[1]), "");   // a field that is a list shows nothing
}

} // namespace
