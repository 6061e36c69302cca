// The wealth-management records: every request's image (size, trade code,
// business code, fields at their offsets), character-safe cutting, and the
// answer readers on short bodies, bad counts and counts above the rows sent.
#include "FinanceMagPkt.h"
#include "FixedWidth.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace FinanceMagPkt;

struct Put {
    std::size_t offset;
    std::size_t width;
    std::string text;
};

// The expected body after the head: blanks with the texts at their places.
std::string Expected(std::size_t size, std::initializer_list<Put> puts)
{
    std::string b(size - BankHead::kSize, ' ');
    for (const Put& p : puts)
        FixedWidth::PutField(b, p.offset, p.width, p.text);
    return b;
}

// make builds a fresh request for each case. The lambdas that capture settle by reference rely on
// it outliving the loop, which it does because it is declared in the test body.
struct ImageCase {
    const char* name;
    std::function<std::unique_ptr<tagFmReq>()> make;
    const char* tradeCode;
    std::size_t size;
    std::string body;
};

TEST(WealthRequests, EveryRecordPacksItsFieldsAtTheirPlaces)
{
    const std::string settle = "6222020200112233445";
    const ImageCase cases[] = {
        {"B003", [&] { return std::make_unique<tagReq1003>("P001", "LC00000001", settle, "250", "R", "1", "2", "01"); },
         "906003", 328,
         Expected(328, {{0, 10, "P001"}, {14, 10, "LC00000001"}, {24, 32, settle}, {56, 32, settle},
                        {88, 15, "250"}, {103, 1, "R"}, {104, 1, "1"}, {105, 1, "2"}, {106, 2, "01"}})},
        {"B004", [] { return std::make_unique<tagReq1004>("H0000000000002", "0002", "100000", "EXTRA-FIELD", "P002"); },
         "906004", 263,
         Expected(263, {{0, 14, "H0000000000002"}, {14, 4, "0002"}, {18, 15, "100000"}, {33, 20, "EXTRA-FIELD"},
                        {53, 10, "P002"}})},
        {"B005", [] { return std::make_unique<tagReq1005>("P003", "H1", "稳健一号", "500000", "10000", "0001"); },
         "906005", 459,
         Expected(459, {{0, 10, "P003"}, {10, 14, "H1"}, {24, 200, "稳健一号"}, {224, 15, "500000"},
                        {239, 15, "10000"}, {254, 4, "0001"}})},
        {"B006", [] { return std::make_unique<tagReq1006>("S0000000000007", "01", "LC00000001"); }, "906006", 226,
         Expected(226, {{0, 14, "S0000000000007"}, {14, 2, "01"}, {16, 10, "LC00000001"}})},
        {"B007", [] { return std::make_unique<tagReq1007>("S0000000000007", "01", "LC00000001"); }, "906007", 226,
         Expected(226, {{0, 14, "S0000000000007"}, {14, 2, "01"}, {16, 10, "LC00000001"}})},
        {"B008", [] { return std::make_unique<tagReq1008>(12, "LC00000001", "20261101", "20261213"); }, "906008", 373,
         Expected(373, {{0, 4, "12"}, {4, 10, "LC00000001"}, {14, 8, "20261101"}, {22, 8, "20261213"}})},
        {"B009", [&] { return std::make_unique<tagReq1009>(1, "LC00000001", settle, tagReq1009::kRedeemKind); },
         "906009", 365, Expected(365, {{0, 4, "1"}, {4, 10, "LC00000001"}, {14, 125, settle}, {139, 6, "446500"}})},
        {"B010", [&] { return std::make_unique<tagReq1010>(3, "LC00000001", settle); }, "906010", 340,
         Expected(340, {{0, 4, "3"}, {4, 10, "LC00000001"}, {14, 1, "N"}, {15, 125, settle}})},
        {"B011", [] { return std::make_unique<tagReq1011>(2, "01"); }, "906011", 232,
         Expected(232, {{0, 4, "2"}, {4, 2, "01"}, {6, 6, "446000"}})},
        {"B012", [] { return std::make_unique<tagReq1012>("P001", "00"); }, "906012", 216,
         Expected(216, {{0, 10, "P001"}, {14, 2, "00"}})},
        {"B013", [] { return std::make_unique<tagReq1013>("OLD", "NEW", "LC00000001", "10", "110101199001011234", "OP000001"); },
         "906013", 302,
         Expected(302, {{0, 32, "OLD"}, {32, 32, "NEW"}, {64, 10, "LC00000001"}, {74, 2, "10"},
                        {76, 18, "110101199001011234"}, {94, 8, "OP000001"}})},
        {"B014", [] { return std::make_unique<tagReq1014>(1, "LC00000001", ""); }, "906014", 339,
         Expected(339, {{0, 4, "1"}, {4, 10, "LC00000001"}})},
        {"B015", [&] { return std::make_unique<tagReq1015>(4, "LC00000001", settle); }, "906015", 339,
         Expected(339, {{0, 4, "4"}, {4, 10, "LC00000001"}, {14, 125, settle}})},
        {"B017", [] { return std::make_unique<tagReq1017>(1, "10", "110101199001011234"); }, "906017", 234,
         Expected(234, {{0, 4, "1"}, {14, 2, "10"}, {16, 18, "110101199001011234"}})},
    };
    for (const ImageCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto req = c.make();
        const std::string image = req->Body();
        // ASSERT rather than EXPECT: on a wrong size, the substr calls below could throw or
        // compare at wrong offsets.
        ASSERT_EQ(image.size(), c.size);
        // Each image carries its trade code in bytes 0 to 5 and "0601" in bytes 196 to 199 of the
        // head, and its fields from byte 200.
        EXPECT_EQ(image.substr(0, 6), c.tradeCode);
        EXPECT_EQ(image.substr(196, 4), "0601");
        EXPECT_EQ(image.substr(200), c.body);
    }
}

TEST(WealthRequests, LongValuesAreCutOnACharacterBoundary)
{
    // 稳 is two bytes: a 3-byte field keeps "A" and one double-byte character
    // only when both fit; never half of one.
    tagReq1005 req("P0000000001TOO-LONG", "H", std::string(99, 'x') + "稳健", "1", "2", "0001X");
    // The body starts at byte 200, after the head.
    const std::string body = req.Body().substr(200);
    // A 19-character product code is cut to its 10-byte field.
    EXPECT_EQ(body.substr(0, 10), "P000000000");
    // 99 single bytes plus two double-byte characters make 103 bytes. They fit the 200-byte name
    // field whole, and 97 blanks fill the rest.
    EXPECT_EQ(body.substr(24, 200), std::string(99, 'x') + "稳健" + std::string(97, ' '));
    EXPECT_EQ(body.substr(254, 4), "0001");

    // 31 digits plus one double-byte character make 33 bytes for a 32-byte field at body offset
    // 24, which is image offset 224.
    tagReq1003 cut("P", "LC", std::string(31, '1') + "稳", "1", "C", "1", "1", "00");
    // The character would straddle the field's end, so it is dropped whole and its first byte
    // becomes a blank.
    EXPECT_EQ(cut.Body().substr(224, 32), std::string(31, '1') + " ");
}

// A 200-byte answer head carries the trade code in bytes 0 to 5 and the return code in bytes 6 to
// 11, followed by `afterHead`.
std::string Answer(const std::string& code, const std::string& afterHead)
{
    std::string head(200, ' ');
    head.replace(0, 6, "906011");
    head.replace(6, 6, code);
    return head + afterHead;
}

TEST(WealthAnswers, PagedAnswersHoldOnlyTheCompleteRowsSent)
{
    // Each row of a 1011 answer is 669 bytes. The rows follow a 12-byte prefix of three 4-wide
    // numbers: the first gives TotalPages and the third the row count.
    const std::string row(669, 'r');
    struct Case {
        const char* name;
        std::string afterHead;
        std::size_t rows;
        int pages;
    };
    // Traced through the cases: a count of 5 with one whole row and 100 stray bytes keeps 1 row. A
    // count of -1 keeps none. "2x" still reads as 2. A body that stops inside the prefix still
    // yields its page number. A head alone gives 0 pages and no rows.
    const Case cases[] = {
        {"two rows", "3   0   2   " + row + row, 2, 3},
        {"zero then blanks", "1   0   0   ", 0, 1},
        {"count above the rows sent", "2   0   5   " + row + row.substr(0, 100), 1, 2},
        {"negative count", "1   0   -1  " + row, 0, 1},
        {"letters after the count", "1   0   2x  " + row + row, 2, 1},
        {"body ends in the prefix", "4   0", 0, 4},
        {"head only", "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tagRsp1011 rsp;
        rsp.SetBody(Answer("000000", c.afterHead));
        EXPECT_EQ(rsp.rows.size(), c.rows);
        EXPECT_EQ(rsp.TotalPages(), c.pages);
        // Only whole rows are kept; the partial tail is never turned into a short row.
        for (const std::string& r : rsp.rows)
            EXPECT_EQ(r.size(), 669u);
    }
}

TEST(WealthAnswers, ShortFixedAnswersReadBlanks)
{
    tagRsp1012 detail;
    detail.SetBody(Answer("000000", "P001      "));
    // A fixed answer shorter than its record is padded to tagRsp1012::kSize.
    EXPECT_EQ(detail.body.size(), tagRsp1012::kSize);
    // BodyField drops the blanks that pad a field, so "P001      " reads "P001".
    EXPECT_EQ(detail.BodyField(0, 10), "P001");
    // Fields beyond the bytes sent read as empty, through the padding.
    EXPECT_EQ(detail.BodyField(548, 15), "");
    EXPECT_EQ(detail.BodyField(888, 10), "");   // past the record

    tagRsp1003 buy;
    // The serial number takes bytes 0 to 13 and the agreement number bytes 14 to 27. The 9s after
    // them only fill out the record.
    buy.SetBody(Answer("000000", "20261214000001AG00000000000199999999999999999999999999999999999999999999"));
    EXPECT_EQ(buy.SerialNo(), "20261214000001");
    EXPECT_EQ(buy.AgreementNo(), "AG000000000001");
    EXPECT_EQ(buy.body.size(), tagRsp1003::kSize);
    // ReturnCode comes from head bytes 6 to 11, which Answer set.
    EXPECT_EQ(buy.ReturnCode(), "000000");
}

} // namespace
