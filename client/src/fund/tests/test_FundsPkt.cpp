// The fund records: request images at their offsets, cutting at a field's
// width on a character boundary, and the answer readers with bad counts and
// short bodies.
#include "FundsPkt.h"

#include <gtest/gtest.h>

#include <string>

using namespace FundsPkt;

namespace {

// Every field holds a different value, so a field written at the wrong offset shows up in the
// offset checks.
CustomerBlock Customer()
{
    CustomerBlock c;
    c.idType = "10";
    c.idNo = "110101199001011234";
    c.fundAcct = "FUND0001";
    c.custName = "张三";
    c.agentName = "AGENT";
    c.agentIdType = "11";
    c.agentIdNo = "A123";
    return c;
}

// substr takes at most width bytes, so a body cut short compares as a shorter string instead of
// matching.
std::string At(const std::string& body, std::size_t offset, std::size_t width) { return body.substr(offset, width); }

// s must not be longer than width.
std::string Pad(const std::string& s, std::size_t width) { return s + std::string(width - s.size(), ' '); }

// A 200-byte blank answer head with the six-character return code at offset 6.
std::string Head(const char* code = "000000")
{
    std::string h(200, ' ');
    h.replace(6, 6, code);
    return h;
}

} // namespace

TEST(FundRequests, EveryRecordHasItsSizeTradeCodeAndBusinessCode)
{
    const CustomerBlock c = Customer();
    PlanValues v;
    const struct {
        std::string body;
        std::size_t size;
        const char* trade;
    } cases[] = {
        {tagReq1003(c, "990001", "10000", "1").Body(), 418, "912004"},
        {tagReq1004(c, "990001", "100", "1").Body(), 398, "912005"},
        {tagReq1005(c, "S1").Body(), 430, "912006"},
        {tagReq1006(c, v).Body(), 536, "912007"},
        {tagReq1007(c, "AG1", "2", "").Body(), 432, "912008"},
        {tagReq1008(c, "990001", "1").Body(), 383, "912009"},
        {tagReq1009(c, 11, 10).Body(), 388, "912011"},
        {tagReq1010("FUND0001", "20260101", "20260201", 1).Body(), 252, "912012"},
        {tagReq1011(c, 1, 10).Body(), 389, "912013"},
        {tagReq1012("", 3, "", "990001", 1).Body(), 238, "912014"},
        {tagReq1013(c, 1, 10).Body(), 419, "912016"},
        {tagReq1015(c, "990001").Body(), 382, "912019"},
    };
    // Each body must have its exact size, open with its six-character trade code and carry "1201"
    // at offset 196, whatever its fields.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.trade);
        EXPECT_EQ(k.body.size(), k.size);
        EXPECT_EQ(At(k.body, 0, 6), k.trade);
        EXPECT_EQ(At(k.body, 196, 4), "1201");
    }
}

TEST(FundRequests, FieldsStandAtTheirOffsets)
{
    const CustomerBlock c = Customer();
    const std::string buy = tagReq1003(c, "990001", "10000", "1").Body();
    // The buy image: identity type at 200, the fund account in 32 bytes at 232, fund code at 264,
    // amount in 15 bytes, one flag byte at 285, the name in 60 bytes at 286, the agent name in 20
    // at 346, the agent identity number in 30 at 368, and 20 blank bytes ending the 418-byte body.
    EXPECT_EQ(At(buy, 200, 2), "10");
    EXPECT_EQ(At(buy, 232, 32), Pad("FUND0001", 32));
    EXPECT_EQ(At(buy, 264, 6), "990001");
    EXPECT_EQ(At(buy, 270, 15), Pad("10000", 15));
    EXPECT_EQ(At(buy, 285, 1), "1");
    EXPECT_EQ(At(buy, 286, 60), Pad("张三", 60));
    EXPECT_EQ(At(buy, 346, 20), Pad("AGENT", 20));
    EXPECT_EQ(At(buy, 368, 30), Pad("A123", 30));
    EXPECT_EQ(At(buy, 398, 20), std::string(20, ' '));

    const std::string orders = tagReq1009(c, 11, 10).Body();
    EXPECT_EQ(At(orders, 264, 60), Pad("张三", 60));   // full order: the name follows the account
    // Page start and page size are left-aligned text, 11 in eight bytes and 10 in four.
    EXPECT_EQ(At(orders, 376, 8), Pad("11", 8));
    EXPECT_EQ(At(orders, 384, 4), Pad("10", 4));

    const std::string detail = tagReq1012("", 3, "", "990001", 1).Body();
    // The kind is right-aligned in two bytes, unlike the left-padded page fields.
    EXPECT_EQ(At(detail, 200, 2), " 3");
    EXPECT_EQ(At(detail, 208, 20), std::string(20, ' '));
    // The six-byte fund code runs straight into the page number, padded to four bytes.
    EXPECT_EQ(At(detail, 228, 10), "9900011   ");

    // The holdings request ends in "2" at offset 388 for these arguments.
    EXPECT_EQ(At(tagReq1011(c, 1, 10).Body(), 388, 1), "2");
    const std::string plans = tagReq1013(c, 21, 10).Body();
    EXPECT_EQ(At(plans, 294, 60), Pad("张三", 60));
    // Start 21 in eight bytes and size 10 in four, as in the orders request.
    EXPECT_EQ(At(plans, 407, 12), "21      10  ");

    const std::string risk = tagReq1015(c, "990001").Body();
    // No gap between the 32-byte account and the fund code.
    EXPECT_EQ(At(risk, 200, 38), Pad("FUND0001", 32) + "990001");
    EXPECT_EQ(At(risk, 238, 60), Pad("张三", 60));
    // Identity type and number are joined in one 32-byte field.
    EXPECT_EQ(At(risk, 298, 32), Pad("10110101199001011234", 32));

    const std::string pause = tagReq1007(c, "AG1", "2", "1234.50").Body();
    // The agreement is padded to 24 bytes, followed by a one-byte value, then a 31-byte amount.
    EXPECT_EQ(At(pause, 264, 25), Pad("AG1", 24) + "2");
    EXPECT_EQ(At(pause, 289, 31), Pad("1234.50", 31));
    EXPECT_EQ(At(pause, 320, 60), Pad("张三", 60));

    const std::string dividend = tagReq1008(c, "990002", "0").Body();
    EXPECT_EQ(At(dividend, 264, 7), "9900020");
    EXPECT_EQ(At(dividend, 271, 60), Pad("张三", 60));
}

TEST(FundRequests, PlanRequestCarriesTheConvertedValues)
{
    PlanValues v;
    v.fundCode = "990003";
    v.agreementNo = "AG000001";
    v.methodCode = "2";
    v.firstAmount = "10000";
    v.nextAmount = "25050";
    v.periodValue = "1";
    v.fixedAmount = "25050";
    v.firstDate = "20270105";
    v.termKind = "0";
    v.termValue = "20280105";
    v.marker = "1";
    v.riskFlag = "1";
    v.planOp = "1";
    // The plan values are written as given: an amount such as "25050" keeps its text and appears
    // both as the next amount and the fixed amount.
    const std::string b = tagReq1006(Customer(), v).Body();
    EXPECT_EQ(At(b, 264, 6), "990003");
    EXPECT_EQ(At(b, 270, 24), Pad("AG000001", 24));
    EXPECT_EQ(At(b, 294, 1), "2");
    EXPECT_EQ(At(b, 295, 15), Pad("10000", 15));
    EXPECT_EQ(At(b, 310, 15), Pad("25050", 15));
    EXPECT_EQ(At(b, 325, 6), "01    ");
    EXPECT_EQ(At(b, 331, 15), Pad("25050", 15));
    // The first date is followed directly by the one-byte term kind.
    EXPECT_EQ(At(b, 346, 9), "202701050");
    EXPECT_EQ(At(b, 355, 20), Pad("20280105", 20));
    EXPECT_EQ(At(b, 375, 12), "01          ");
    EXPECT_EQ(At(b, 387, 60), Pad("张三", 60));
    EXPECT_EQ(At(b, 499, 20), std::string(20, ' '));
    EXPECT_EQ(At(b, 519, 1), "1");
    EXPECT_EQ(At(b, 535, 1), "1");
}

TEST(FundRequests, LongValuesAreCutAtTheFieldWidthOnACharacterBoundary)
{
    CustomerBlock c = Customer();
    // 59 ASCII bytes and then a double-byte character: the character would
    // straddle the end of the 60-byte name field, so it is left out.
    c.custName = std::string(59, 'N') + "张三";
    // The ten-character code is cut to its six-byte field and the one-character amount is padded
    // to 15.
    const std::string b = tagReq1003(c, "9900012345", "1", "1").Body();
    EXPECT_EQ(At(b, 264, 6), "990001");
    EXPECT_EQ(At(b, 270, 15), Pad("1", 15));
    EXPECT_EQ(At(b, 286, 60), std::string(59, 'N') + " ");
    EXPECT_EQ(At(b, 346, 20), Pad("AGENT", 20));
}

TEST(FundAnswers, FixedAnswersReadBlanksPastAShortBody)
{
    tagRsp1003 rsp;
    std::string body = Head() + Pad("SER0001", 24);   // ends at 224
    rsp.SetBody(body);
    EXPECT_EQ(rsp.SerialNo(), "SER0001");
    EXPECT_EQ(rsp.FundName(), "");
    // A short body is padded up to the record size, so fields past its end read as blank text.
    EXPECT_EQ(rsp.body.size(), tagRsp1003::kSize);

    tagRsp1015 risk;
    // The risk answer holds two pairs of a 4-byte level and a 32-byte text, then the match flag.
    risk.SetBody(Head() + Pad("3", 4) + Pad("稳健型", 32) + Pad("4", 4) + Pad("积极型", 32) + "0");
    EXPECT_EQ(risk.CustomerLevelText(), "稳健型");
    EXPECT_EQ(risk.FundLevel(), "4");
    EXPECT_EQ(risk.MatchFlag(), "0");
}

TEST(FundAnswers, PagedAnswersYieldOnlyCompleteRows)
{
    const std::string row(tagHoldingRow::kSize, 'x');
    const struct {
        const char* name;
        std::string count;
        int rowsSent;
        std::size_t extra;
        std::size_t expected;
    } cases[] = {
        {"three of three", "03", 3, 0, 3},
        {"count 0", "00", 2, 0, 0},
        {"count blank-padded", "2 ", 2, 0, 2},
        {"count above the rows sent", "09", 2, 0, 2},
        {"a cut last row", "03", 2, 100, 2},
        {"negative count", "-1", 2, 0, 0},
        {"letters", "ab", 2, 0, 0},
    };
    // Rows taken are the declared count capped by the complete rows present: "09" with two rows
    // gives 2, a trailing 100-byte part row is ignored, a blank-padded "2 " reads as 2, and a
    // negative or non-numeric count gives none.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        std::string body = Head() + k.count;
        for (int i = 0; i < k.rowsSent; ++i)
            body += row;
        body += std::string(k.extra, 'y');
        tagRsp1011 rsp;
        rsp.SetBody(body);
        EXPECT_EQ(rsp.rows.size(), k.expected);
        for (const auto& r : rsp.rows)
            EXPECT_EQ(r.raw.size(), tagHoldingRow::kSize);
    }
}

TEST(FundAnswers, PagePrefixGivesTotalPagesAndRows)
{
    std::string product(tagProductRow::kSize, ' ');
    product.replace(8, 6, "990001");
    product.replace(14, 8, "澄屿成长");
    product.replace(197, 5, "10000");
    tagRsp1012 rsp;
    // The prefix is three four-byte fields, the first of which, 3, is the total pages; the product
    // row has its code at 8, its name at 14 and its plan minimum at 197.
    rsp.SetBody(Head() + "3   0   1   " + product);
    EXPECT_EQ(rsp.TotalPages(), 3);
    ASSERT_EQ(rsp.rows.size(), 1u);
    EXPECT_EQ(rsp.rows[0].FundCode(), "990001");
    EXPECT_EQ(rsp.rows[0].FundName(), "澄屿成长");
    EXPECT_EQ(rsp.rows[0].PlanMinimum(), "10000");

    tagRsp1010 shortOne;
    // Cut two bytes into the prefix, the answer still reads 1 total page and yields no rows.
    shortOne.SetBody(Head() + "1 ");   // cut inside the prefix
    EXPECT_EQ(shortOne.TotalPages(), 1);
    EXPECT_TRUE(shortOne.rows.empty());
}
