// The management records: request bodies at their offsets, fixed-width
// writing at character boundaries, answer readers on short, long and
// inconsistent bodies, and the sign-up list's count check.
#include "FixedWidth.h"
#include "ManagePkt.h"
#include "PasswordText.h"
#include "SessionInfo.h"
#include "ShellTestSupport.h"

#include "CTradePacket.h"

#include <gtest/gtest.h>

namespace {

using ManagePkt::tagSignUpRecord;

std::string Blanks(std::size_t n)
{
    return std::string(n, ' ');
}

// A body of `size` blanks with texts put at offsets.
std::string Body(std::size_t size, std::initializer_list<std::tuple<std::size_t, std::size_t, std::string>> puts)
{
    // Each put goes through PutField, so a text is padded with blanks or cut at a character
    // boundary to its width; bytes no put touches stay blank.
    std::string b = Blanks(size);
    for (const auto& [off, width, text] : puts)
        FixedWidth::PutField(b, off, width, text);
    return b;
}

std::string SignUp(const std::string& code, const std::string& account, const std::string& list)
{
    // The list at offset 203 is bar-separated; its fourth item (index 3) is what Field(7) returns.
    return Body(tagSignUpRecord::kSize, {{0, 4, code},
                                         {4, 32, account},
                                         {36, 3, "RMB"},
                                         {39, 8, "F0000001"},
                                         {47, 70, "第一证券"},
                                         {117, 32, "FUNDACCT01"},
                                         {149, 20, "代理人"},
                                         {169, 2, "10"},
                                         {171, 32, "AGENTNO"},
                                         {203, 64, list}});
}

std::string SignUpAnswer(const std::string& count, const std::vector<std::string>& records)
{
    // The head holds the return code at 6 and the declared count at 394 (4 wide). The records
    // follow it byte for byte, with nothing between them.
    std::string b = Body(ManagePkt::tagRsp1003::kHeadSize, {{6, 6, "000000"}, {394, 4, count}});
    for (const auto& r : records)
        b += r;
    return b;
}

TEST(FixedWidthField, CutsAtCharacterBoundaryAndPads)
{
    // "ab" + two double-byte characters = 6 bytes into a 5-byte field: the
    // second character does not fit whole and is left out.
    std::string buf = std::string(3, 'x') + Blanks(5) + "yyy";
    FixedWidth::PutField(buf, 3, 5, "ab张三");
    EXPECT_EQ(buf.substr(0, 3), "xxx");
    // The 5-byte field takes "ab" plus one 2-byte character (4 bytes) and pads the fifth byte with
    // a blank.
    EXPECT_EQ(buf.substr(3, 5), std::string("ab张") + " ");
    EXPECT_EQ(buf.substr(8), "yyy") << "nothing runs into the next field";

    // An empty text blanks the whole field.
    FixedWidth::PutField(buf, 3, 5, "");
    EXPECT_EQ(buf.substr(3, 5), Blanks(5));
    FixedWidth::PutField(buf, 9, 5, "zzzzz");   // a field past the end is cut at the buffer
    // The buffer is 11 bytes, so a field at 9 keeps only two of its five bytes, and PutField never
    // grows the buffer.
    EXPECT_EQ(buf.size(), 11u);
    EXPECT_EQ(buf.substr(9), "zz");
}


TEST(ManageRequests, BodiesHoldTheirFieldsAtTheirOffsets)
{
    const std::string digest = DigestPassword("123456");
    // The digest is pinned to a fixed value, so any change to DigestPassword fails here before it
    // shows up in the request bodies.
    ASSERT_EQ(digest, "e10adc3949ba59abbe56e057f20f883e");

    // The 14-character user id goes into a 12-wide field and comes out as "user01234567"; d008's
    // 25-digit text is cut to 20 in the same way.
    ManagePkt::tagReq1001 d001("user0123456789", digest);
    ManagePkt::tagReq1003 d003("10", "110101199001011234");
    ManagePkt::tagReq1008 d008("C000000001", "10", "1234567890123456789012345");
    ManagePkt::tagReq1009 d009("C000000001", digest);

    struct Case {
        ManagePkt::tagBankReq* req;
        const char* trade;
        std::size_t size;
        std::vector<std::tuple<std::size_t, std::size_t, std::string>> fields;
    } cases[] = {
        {&d001, "900008", 244, {{200, 12, "user01234567"}, {212, 32, digest}}},
        {&d003, "900009", 296, {{200, 32, Blanks(32)}, {232, 2, "10"}, {234, 32, "110101199001011234" + Blanks(14)},
                                {266, 30, Blanks(30)}}},
        {&d008, "900025", 232, {{200, 10, "C000000001"}, {210, 2, "10"}, {212, 20, "12345678901234567890"}}},
        {&d009, "900024", 243, {{200, 10, "C000000001"}, {210, 32, digest}, {242, 1, "1"}}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.trade);
        CTradePacket packet;
        c.req->Pack(packet);
        const std::string body = packet.GetBody();
        ASSERT_EQ(body.size(), c.size);
        EXPECT_EQ(body.substr(0, 6), c.trade);
        EXPECT_EQ(body.substr(196, 4), "0001");
        EXPECT_EQ(body.substr(168, 8), "client  ");
        for (const auto& [off, width, text] : c.fields)
            EXPECT_EQ(body.substr(off, width), text) << "at " << off;
        // GetBankHead points at the request's own head member, not at a copy.
        EXPECT_EQ(c.req->GetBankHead(), &c.req->head);
    }
}

TEST(ManageAnswers, LoginAnswerFillsTheSessionFromItsPlaces)
{
    ManagePkt::tagRsp1001 rsp;
    // The return message at 12 is a bar list; the session text is its item 1. Inner blanks in
    // stored fields (the address) survive, while padding is stripped.
    rsp.SetBody(Body(ManagePkt::tagRsp1001::kSize,
                     {{6, 6, "000000"}, {12, 100, "登录成功|SESSIONTEXT|x"}, {156, 4, "0001"}, {160, 8, "BR000001"},
                      {200, 2, "10"}, {202, 32, "110101199001011234"}, {234, 12, "demo01"}, {246, 20, "张三"},
                      {266, 1, "A"}, {267, 13, "010-88886666"}, {280, 8, "CF2"}, {288, 10, "C000000001"},
                      {298, 2, "01"}, {300, 32, "6222000011112222"}, {332, 80, "北京市 西城区"}, {412, 6, "100032"},
                      {418, 8, "NOTREAD"}, {426, 11, "13800138000"}, {437, 8, "CF3"}, {445, 14, "MGMT0001"},
                      {459, 60, "0601|1201|0001"}, {519, 8, "CF4"}}));
    SessionInfo s;
    rsp.StoreSession(s);
    EXPECT_EQ(s.branchCode, "BR000001");
    EXPECT_EQ(s.certType, "10");
    EXPECT_EQ(s.certNo, "110101199001011234");
    EXPECT_EQ(s.userId, "demo01");
    EXPECT_EQ(s.customerName, "张三");
    EXPECT_EQ(s.custField1, "A");
    EXPECT_EQ(s.phone, "010-88886666");
    EXPECT_EQ(s.custField2, "CF2");
    EXPECT_EQ(s.customerNo, "C000000001");
    EXPECT_EQ(s.customerType, "01");
    EXPECT_EQ(s.bankAccount, "6222000011112222");
    EXPECT_EQ(s.address, "北京市 西城区");
    EXPECT_EQ(s.postcode, "100032");
    EXPECT_EQ(s.mobile, "13800138000");
    EXPECT_EQ(s.custField3, "CF3");
    EXPECT_EQ(s.mgmtAccount, "MGMT0001");
    EXPECT_EQ(s.enabledBusinesses, "0601|1201|0001");
    EXPECT_EQ(s.custField4, "CF4");
    EXPECT_EQ(rsp.BankNo(), "0001");
    EXPECT_EQ(ManagePkt::ListItem(rsp.RawReturnMessage(), 1), "SESSIONTEXT");
}

TEST(ManageAnswers, ShortAndLongBodiesStayInsideTheRecord)
{
    ManagePkt::tagRsp1001 shortRsp;
    // A body of 240 bytes ends inside the user-id field (234 to 246); the six characters present
    // are read, and every field after it reads empty instead of running past the body.
    shortRsp.SetBody(Body(240, {{6, 6, "000000"}, {234, 12, "demo01"}}));   // ends inside the user id
    SessionInfo s;
    shortRsp.StoreSession(s);
    EXPECT_EQ(s.userId, "demo01");
    EXPECT_EQ(s.customerNo, "");
    EXPECT_EQ(s.enabledBusinesses, "");

    ManagePkt::tagRsp1008 longRsp;
    longRsp.SetBody(Body(2000, {{302, 1, "4"}, {404, 8, "20261231"}}));
    // A 2000-byte body is cut to kSize; the fields at 302 and 404 lie inside it and still read.
    EXPECT_EQ(longRsp.body.size(), ManagePkt::tagRsp1008::kSize);
    EXPECT_EQ(longRsp.RiskLevel(), "4");
    EXPECT_EQ(longRsp.ExpiryDate(), "20261231");

    ManagePkt::tagRsp1009 empty;
    // An empty body gives empty fields.
    empty.SetBody("");
    EXPECT_EQ(empty.ReturnCode(), "");
}

// ListItem counts bar-separated items from 0 and trims them ("a| b |c" gives "b"). A missing bar,
// an empty item or an index past the end gives "".
TEST(ManageAnswers, MessageItemOneIsBlankWithoutBar)
{
    EXPECT_EQ(ManagePkt::ListItem("登录成功", 1), "");
    EXPECT_EQ(ManagePkt::ListItem("a|", 1), "");
    EXPECT_EQ(ManagePkt::ListItem("a| b |c", 1), "b");
    EXPECT_EQ(ManagePkt::ListItem("0|1|2|HEAD0001|4", 3), "HEAD0001");
    EXPECT_EQ(ManagePkt::ListItem("0|1|2", 3), "");
}

// Records come back in answer order. Field(n) maps to the record's offsets: 1 is the account at 4,
// 2 the currency at 36, 3 the raw list, 4 at 149, 5 at 169, 6 at 171, 7 the list's fourth item, 8
// at 39, 9 at 47 and 10 at 117. For example, "a|b|c|CUSTHD01|e" gives Field(7) "CUSTHD01".
TEST(SignUpList, RecordsInAnswerOrderWithTheirFields)
{
    ManagePkt::tagRsp1003 rsp;
    rsp.SetBody(SignUpAnswer("3", {SignUp("1201", "6222FUND", "a|b|c|FUNDHEAD"),
                                   SignUp("0802", "6222CUST1", "a|b|c|CUSTHD01|e"),
                                   SignUp("0802", "6222CUST2", "a|b")}));
    ASSERT_EQ(rsp.records.size(), 3u);
    EXPECT_EQ(rsp.records[0].businessCode, "1201");
    EXPECT_EQ(rsp.records[0].Field(7), "FUNDHEAD");
    const tagSignUpRecord& c = rsp.records[1];
    EXPECT_EQ(c.Field(1), "6222CUST1");
    EXPECT_EQ(c.Field(2), "RMB");
    EXPECT_EQ(c.Field(3), "a|b|c|CUSTHD01|e");
    EXPECT_EQ(c.Field(4), "代理人");
    EXPECT_EQ(c.Field(5), "10");
    EXPECT_EQ(c.Field(6), "AGENTNO");
    EXPECT_EQ(c.Field(7), "CUSTHD01");
    EXPECT_EQ(c.Field(8), "F0000001");
    EXPECT_EQ(c.Field(9), "第一证券");
    EXPECT_EQ(c.Field(10), "FUNDACCT01");
    EXPECT_EQ(rsp.records[2].Field(7), "") << "a list of fewer than four items has no field 7";
}

// The records read are the lesser of the declared count and the whole records the body holds. A
// declared count above what is held logs a line containing "clamped". A non-numeric or negative
// count gives 0 records with no log line. A record cut short is not counted: one whole record plus
// 266 bytes of a second gives 1.
TEST(SignUpList, CountIsClampedToTheRecordsTheBodyHolds)
{
    shelltest::LogSink log;
    const std::string one = SignUp("1201", "A", "");
    struct Case {
        const char* count;
        std::string tail;   // bytes after the head
        std::size_t want;
        bool logged;
    } cases[] = {
        {"1", one, 1, false},
        {"2", one + one + one, 2, false},               // fewer declared than held: the declared ones
        {"9999", one, 1, true},                         // more declared than held
        {"2", one + one.substr(0, 266), 1, true},       // the second record is cut short
        {"abc", one, 0, false},
        {"-1", one, 0, false},
        {"", one, 0, false},
        {"5", "", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("count \"") + c.count + "\" over " + std::to_string(c.tail.size()) + " bytes");
        const std::size_t before = log.Lines().size();
        ManagePkt::tagRsp1003 rsp;
        rsp.SetBody(SignUpAnswer(c.count, {c.tail}));
        EXPECT_EQ(rsp.records.size(), c.want);
        EXPECT_EQ(log.Lines().size() > before, c.logged) << log.All();
    }
    EXPECT_TRUE(log.Contains("clamped")) << log.All();
}

TEST(SettlementBalances, RequestCarriesAccountFirmAndCurrency)
{
    const ManagePkt::tagReq1002 wealth("6222000011112222", "", "RMB");
    const std::string b = wealth.Body();
    // The 265-byte body holds the account at 200 (32 wide), the firm and fund account at 232 (30
    // wide, blank when empty) and the currency at 262.
    ASSERT_EQ(b.size(), 265u);
    EXPECT_EQ(b.substr(200, 32), "6222000011112222" + Blanks(16));
    EXPECT_EQ(b.substr(232, 30), Blanks(30));
    EXPECT_EQ(b.substr(262, 3), "RMB");

    const ManagePkt::tagReq1002 custody("6222000011112222", "F001    FUNDACCT01", "USD");
    EXPECT_EQ(custody.Body().substr(232, 30), "F001    FUNDACCT01" + Blanks(12));
}

TEST(SettlementBalances, RecordsAreReadUpToWhatTheBodyHolds)
{
    struct Case {
        std::string count;
        int records;   // whole records appended to the body
        std::size_t expected;
    };
    // The count's leading digits count: "2x" is 2, as every answer reads it.
    const Case cases[] = {{"0", 0, 0}, {"2", 2, 2}, {"5", 2, 2}, {"2", 1, 1}, {"x1", 2, 0}, {"", 2, 0},
                          {"2x", 2, 2}, {"1 1", 2, 1}};
    for (const Case& c : cases) {
        std::string raw = Body(ManagePkt::tagRsp1002::kHeadSize, {{200, 32, "6222000011112222"}, {232, 4, c.count}});
        const std::string recs[] = {"RMB000000000012345C", "USD000000000000100R"};
        for (int i = 0; i < c.records; ++i)
            raw += recs[i];
        ManagePkt::tagRsp1002 rsp;
        rsp.SetBody(raw + "RMB0000");   // a cut record at the end is never read
        ASSERT_EQ(rsp.records.size(), c.expected) << "count '" << c.count << "'";
        if (c.expected >= 1) {
            EXPECT_EQ(rsp.records[0].currency, "RMB");
            EXPECT_EQ(rsp.records[0].balance, "000000000012345");
            EXPECT_EQ(rsp.records[0].cashRemit, "C");
        }
        if (c.expected == 2) {
            EXPECT_EQ(rsp.records[1].cashRemit, "R");
        }
        EXPECT_EQ(rsp.Account(), "6222000011112222");
    }
}

TEST(PasswordTextTest, WipeLeavesNothingBehind)
{
    std::string password = "secret99";
    const char* storage = password.data();
    // The returned digest matches that of the original text. The string is left empty and its old
    // bytes are zeroed where they lay, which the check on storage reads back.
    const std::string digest = DigestAndWipe(password);
    EXPECT_EQ(digest, DigestPassword("secret99"));
    EXPECT_TRUE(password.empty());
    EXPECT_EQ(std::string(storage, 8), std::string(8, '\0')) << "the bytes were overwritten in place";

    CString entry("trade123");
    // WipeText leaves the CString empty.
    WipeText(entry);
    EXPECT_TRUE(entry.IsEmpty());
}

} // namespace
