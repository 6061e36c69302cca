// Today's deposits and withdrawals without a window: the "E009" request
// body and the grid rows of a 911009 answer.
#include "TodayFlowQuery.h"

#include "GoldBankRecords.h"

#include "CTradePacket.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace hjflow;

namespace {

std::string Body(const tagReq911009& req)
{
    return std::string(reinterpret_cast<const char*>(&req.body), sizeof req.body);
}

// A flow row of 261 bytes: the fields the grid reads, filler elsewhere.
std::string FlowRowBytes(const char* account, const char* date, const char* amount, const char* serial,
                         const char* direction, const char* state, const char* processing)
{
    std::string r(GoldFlowRows::kRowSize, '#');
    auto put = [&r](std::size_t at, std::size_t width, const char* text) {
        std::string field(text);
        field.resize(width, ' ');
        r.replace(at, width, field);
    };
    put(0, 32, account);
    put(92, 8, date);
    put(100, 15, amount);
    put(115, 16, serial);
    put(131, 20, direction);
    put(151, 10, state);
    put(181, 20, processing);
    return r;
}

TEST(TodayFlowQuery, RequestBodyCarriesAccountAndDirection)
{
    struct Case {
        int position;
        char direction;
    };
    // The empty item and no selection ask for both directions.
    const Case cases[] = {{0, ' '}, {1, '1'}, {2, '2'}, {-1, ' '}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        tagReq911009 req;
        MakeRequest("6222020200112233445", c.position, req);
        const std::string body = Body(req);
        ASSERT_EQ(body.size(), 233u);
        EXPECT_EQ(body.substr(0, 6), "911009");
        EXPECT_EQ(body.substr(196, 4), "1101");
        EXPECT_EQ(body.substr(200, 32), "6222020200112233445" + std::string(13, ' '));
        EXPECT_EQ(body[232], c.direction);
    }
}

TEST(TodayFlowQuery, GridRowsOfTheAnswer)
{
    std::string body(200, ' ');
    body.replace(0, 12, "911009000000");
    body += "0002";
    body += FlowRowBytes("6222020200112233445", "20261214", "   123456789", "BS0001", "存入", "成功", "已处理");
    body += FlowRowBytes("12345678", "2026121", "", "", "", "", "");
    CTradePacket p;
    p.SetBody(body.data(), static_cast<unsigned int>(body.size()));
    tagRsp911009 rsp;
    rsp.Unpack(p);
    ASSERT_EQ(rsp.RowCount(), 2);

    const FlowRow first = FlowCells(rsp, 0);
    EXPECT_EQ(std::string(first[0]), "6222***********3445");
    EXPECT_EQ(std::string(first[1]), "2026-12-14");
    EXPECT_EQ(std::string(first[2]), "1,234,567.89");   // hundredths
    EXPECT_EQ(std::string(first[3]), "BS0001");
    EXPECT_EQ(std::string(first[4]), "存入");
    EXPECT_EQ(std::string(first[5]), "成功");
    EXPECT_EQ(std::string(first[6]), "已处理");

    // A short account is not masked, a short date stays as it is, an empty
    // amount reads as zero.
    const FlowRow second = FlowCells(rsp, 1);
    EXPECT_EQ(std::string(second[0]), "12345678");
    EXPECT_EQ(std::string(second[1]), "2026121");
    EXPECT_EQ(std::string(second[2]), "0.00");
    EXPECT_EQ(std::string(second[3]), "");
}

} // namespace
