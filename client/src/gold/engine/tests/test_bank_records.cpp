// The bank-side fixed-width gold records: request layouts, cutting at the
// field width, and the row answers with their counts and clamps.
#include "GoldBankRecords.h"

#include "CTradePacket.h"

#include <gtest/gtest.h>

namespace {

// Packs the request into a fresh packet and returns the body text, so layouts can be checked by
// byte offset.
std::string Body(tagReq& req)
{
    CTradePacket p;
    req.Pack(p);
    return p.GetBody();
}

// The asserts fix the layout: the code at 0, "1101" at 196, the account in 32 bytes at 200, the
// amount in 15 bytes at 232, and the direction in 1 byte at 247. That makes 248 bytes. Short
// values are padded on the right with blanks.
TEST(GoldBankRecords, MarginTransferLayout)
{
    tagReq911003 req;
    req.SetAccount("6222000011112222");
    req.SetAmount("10000.00");
    req.SetDirection("1");
    const std::string body = Body(req);
    ASSERT_EQ(body.size(), 248u);
    EXPECT_EQ(body.substr(0, 6), "911003");
    EXPECT_EQ(body.substr(196, 4), "1101");
    EXPECT_EQ(body.substr(200, 32), std::string("6222000011112222") + std::string(16, ' '));
    EXPECT_EQ(body.substr(232, 15), std::string("10000.00") + std::string(7, ' '));
    EXPECT_EQ(body.substr(247, 1), "1");
}

// With nothing set, 911009 ends in a blank at byte 232. 911010 continues with two 8-byte dates at
// 232 and 240, the direction at 248, and four blanks through byte 252.
TEST(GoldBankRecords, FlowRequestLayouts)
{
    tagReq911009 today;
    const std::string b1 = Body(today);
    ASSERT_EQ(b1.size(), 233u);
    EXPECT_EQ(b1.substr(0, 6), "911009");
    EXPECT_EQ(b1[232], ' ');

    tagReq911010 history;
    history.SetAccount("A1");
    history.SetStartDate("20261201");
    history.SetEndDate("20261214");
    history.SetDirection("2");
    const std::string b2 = Body(history);
    ASSERT_EQ(b2.size(), 253u);
    EXPECT_EQ(b2.substr(0, 6), "911010");
    EXPECT_EQ(b2.substr(232, 8), "20261201");
    EXPECT_EQ(b2.substr(240, 8), "20261214");
    EXPECT_EQ(b2.substr(248, 1), "2");
    EXPECT_EQ(b2.substr(249, 4), "    ");
}

// The expectations treat the character as two bytes wide. Fourteen ones plus it would need 16
// bytes, so it is dropped and a blank fills the gap. Thirteen ones plus it fill exactly 15. The
// direction "12" is cut to its 1-byte field.
TEST(GoldBankRecords, LongTextsAreCutAtACharacterBoundary)
{
    struct Case {
        std::string text;
        std::string expected;   // the 15-byte amount field
    } cases[] = {
        {"123456789012345678", "123456789012345"},
        {std::string(14, '1') + "金", std::string(14, '1') + " "},   // a double-byte character does not fit
        {std::string(13, '1') + "金", std::string(13, '1') + "金"},
        {"", std::string(15, ' ')},
    };
    for (const Case& c : cases) {
        tagReq911003 req;
        req.SetAmount(c.text);
        req.SetDirection("12");
        const std::string body = Body(req);
        EXPECT_EQ(body.substr(232, 15), c.expected) << c.text;
        EXPECT_EQ(body.substr(247, 1), "1");
    }
}

// Builds an answer body: a 200-byte head that starts with the code, then the count fields, then
// whole rows of kRowSize bytes filled with 'a', 'b' and so on, then extra trailing 'z' bytes.
std::string Answer(const std::string& countFields, int rows, std::size_t extra = 0)
{
    std::string body(200, ' ');
    body.replace(0, 6, "911009");
    body += countFields;
    for (int i = 0; i < rows; ++i)
        body += std::string(GoldFlowRows::kRowSize, static_cast<char>('a' + i));
    body += std::string(extra, 'z');
    return body;
}

// RowCount is the count field's number, limited to the whole rows the body holds. "0005" with two
// rows gives 2. "0001" with two rows gives 1. Row with -1 or with an index at or beyond RowCount
// gives empty text.
TEST(GoldBankRecords, RowAnswersKeepTheRowsTheBodyHolds)
{
    struct Case {
        const char* count;
        int rowsInBody;
        std::size_t extra;
        int expected;
    } cases[] = {
        {"0002", 2, 0, 2},
        {"0000", 0, 0, 0},
        {"0005", 2, 0, 2},     // a count beyond the rows is clamped
        {"0003", 2, 100, 2},   // a partial row is not a row
        {"  1x", 1, 0, 1},     // leading blanks, the first non-digit ends it
        {"abcd", 3, 0, 0},     // no digits
        {"0001", 2, 0, 1},
    };
    for (const Case& c : cases) {
        CTradePacket p;
        const std::string body = Answer(c.count, c.rowsInBody, c.extra);
        p.SetBody(body.data(), static_cast<unsigned int>(body.size()));
        tagRsp911009 rsp;
        rsp.Unpack(p);
        EXPECT_EQ(rsp.RowCount(), c.expected) << c.count;
        EXPECT_EQ(rsp.countText, c.count);
        EXPECT_EQ(rsp.Bytes().size(), static_cast<std::size_t>(c.expected) * GoldFlowRows::kRowSize);
        if (c.expected > 0) {
            EXPECT_EQ(rsp.Row(c.expected - 1)[0], static_cast<char>('a' + c.expected - 1));
        }
        EXPECT_TRUE(rsp.Row(c.expected).empty());
        EXPECT_TRUE(rsp.Row(-1).empty());
    }
}

// For 911010 the count is the third 4-byte field after the head. Field clips to the row: offset
// 260 yields one byte and 261 yields nothing, so a row here is 261 bytes long.
TEST(GoldBankRecords, HistoryAnswerReadsTheThirdFieldAsCount)
{
    std::string body = Answer("AAAABBBB0002", 2);
    CTradePacket p;
    p.SetBody(body.data(), static_cast<unsigned int>(body.size()));
    tagRsp911010 rsp;
    rsp.Unpack(p);
    EXPECT_EQ(rsp.field1, "AAAA");
    EXPECT_EQ(rsp.field2, "BBBB");
    EXPECT_EQ(rsp.RowCount(), 2);
    EXPECT_EQ(rsp.Field(1, 0, 3), "bbb");
    EXPECT_EQ(rsp.Field(1, 260, 5), "b");
    EXPECT_EQ(rsp.Field(1, 261, 5), "");
}

// The 12-byte body is shorter than the 200-byte head. Head fields are still read from the bytes
// present, and the 16-byte extra field reads as blanks.
TEST(GoldBankRecords, ShortBodies)
{
    // Shorter than the head: no rows, no fault.
    CTradePacket p;
    p.SetBody("911009000000", 12);
    tagRsp911009 rows;
    rows.Unpack(p);
    EXPECT_EQ(rows.RowCount(), 0);
    EXPECT_EQ(rows.head.Field(0, 6), "911009");
    EXPECT_EQ(rows.head.Field(6, 6), "000000");

    tagRsp911003 transfer;
    transfer.Unpack(p);
    EXPECT_EQ(BankHead::GetReturnCode(transfer.body.head), "000000");
    EXPECT_EQ(std::string(transfer.body.extra, 16), std::string(16, ' '));
}

} // namespace
