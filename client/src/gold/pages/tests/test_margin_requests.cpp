// The margin account's checks, requests and answer rows, and the password
// change's checks and key pairs, without a window.
#include "GoldMarginRequests.h"
#include "GoldPasswordChange.h"

#include "CTradePacket.h"
#include "HashtableMsg.h"
#include "MD5.h"
#include "TextFormat.h"

#include <gtest/gtest.h>

using namespace goldmargin;

namespace {

// Packs the request into a fresh CTradePacket and returns the body text, so the tests below can
// check each fixed-width field by its byte offset.
std::string Body(tagReq& req)
{
    CTradePacket p;
    req.Pack(p);
    return p.GetBody();
}

// Right-pads with spaces to the field width that the packed requests and answers use. For example,
// "B01" padded to 16 becomes "B01" plus 13 spaces. s must be no longer than width, because the
// count is an unsigned difference.
std::string Pad(const std::string& s, std::size_t width)
{
    return s + std::string(width - s.size(), ' ');
}

TEST(MarginTransferChecks, FirstFailureWithItsControl)
{
    // Each case gives a list position (-1 when nothing is picked), the amount text, and the
    // expected message and control to focus, or nullptr for acceptance. Read down, the cases fix
    // the order of checks. Direction comes first, so even an empty amount gets the direction
    // message. Then comes an empty amount, then the format (at most two decimals, a digit before
    // the point, no letters, no more than 15 characters), then a zero value.
    struct Case {
        int position;
        const char* amount;
        const char* message;   // nullptr: passes
        int focus;
    } cases[] = {
        {-1, "100", "请选择转账方向", 1463},
        {-1, "", "请选择转账方向", 1463},
        {0, "", "发生金额不能为空", 1464},
        {0, "1.234", "发生金额格式错误", 1464},
        {1, "12a", "发生金额格式错误", 1464},
        {0, ".5", "发生金额格式错误", 1464},
        {0, "1234567890123456", "发生金额格式错误", 1464},   // would not fit the request
        {0, "0.00", "转账金额不能为0！", 1464},
        {1, "0", "转账金额不能为0！", 1464},
        {0, "0.01", nullptr, 0},
        {1, "9999999999.99", nullptr, 0},
        {0, "100", nullptr, 0},
    };
    for (const Case& c : cases) {
        const auto refusal = ValidateTransfer(c.position, c.amount);
        if (c.message == nullptr) {
            EXPECT_FALSE(refusal.has_value()) << c.amount;
            continue;
        }
        // Asserting first stops this case before refusal is dereferenced when it is empty.
        ASSERT_TRUE(refusal.has_value()) << c.amount;
        EXPECT_STREQ(refusal->text, c.message) << c.amount;
        EXPECT_EQ(refusal->focusId, c.focus) << c.amount;
    }
}

TEST(MarginTransferRequests, AmountInHundredthsAndDirectionCode)
{
    // The amount goes out as its digits with the point removed and the fraction filled to two
    // places. So "12.5" becomes "1250", and "0.01" keeps its leading zero as "001". Position 0
    // sends direction "1" and position 1 sends "2".
    struct Case {
        const char* amount;
        int position;
        const char* sentAmount;
        const char* direction;
    } cases[] = {
        {"100", 0, "10000", "1"},
        {"12.5", 1, "1250", "2"},
        {"0.01", 0, "001", "1"},
        {"9999999999.99", 1, "999999999999", "2"},
    };
    for (const Case& c : cases) {
        tagReq911003 req;
        MakeTransferRequest(req, "6222020200112233445", c.amount, c.position);
        const std::string body = Body(req);
        // The 248-byte body holds the code at 0, the account in 32 bytes at 200, the amount in 15
        // bytes at 232 and the one-byte direction at 247.
        ASSERT_EQ(body.size(), 248u);
        EXPECT_EQ(body.substr(0, 6), "911003");
        EXPECT_EQ(body.substr(200, 32), Pad("6222020200112233445", 32));
        EXPECT_EQ(body.substr(232, 15), Pad(c.sentAmount, 15)) << c.amount;
        EXPECT_EQ(body.substr(247, 1), c.direction);
    }
}

TEST(MarginTransferRequests, FlowQueriesAndCustomerRequest)
{
    tagReq911009 today;
    MakeTodayFlowRequest(today, "6222020200112233445");
    const std::string t = Body(today);
    EXPECT_EQ(t.substr(200, 32), Pad("6222020200112233445", 32));
    // The today query leaves its one-byte field after the account blank.
    EXPECT_EQ(t.substr(232, 1), " ");

    // The history asks one day: the same date twice; the direction by list
    // position (the empty item asks for both).
    const std::pair<int, const char*> directions[] = {{0, " "}, {1, "1"}, {2, "2"}, {-1, " "}};
    // Positions 0 and -1 both leave the direction byte blank, and the four bytes after it stay
    // spaces.
    for (const auto& [position, code] : directions) {
        tagReq911010 req;
        MakeHistoryRequest(req, "6222020200112233445", "20261211", position);
        const std::string b = Body(req);
        EXPECT_EQ(b.substr(0, 6), "911010");
        EXPECT_EQ(b.substr(232, 16), "2026121120261211");
        EXPECT_EQ(b.substr(248, 1), code) << position;
        EXPECT_EQ(b.substr(249, 4), "    ");
    }

    tagReq1020 customer;
    MakeMarginCustomerRequest(customer, "8800012345");
    EXPECT_EQ(customer.oper_flag, 1);
    EXPECT_EQ(customer.acct_no, "8800012345");
    // The flags are strings, so concatenating them checks several at once: customer info, funds
    // and check state are set to "1", and the other four queries to "0".
    EXPECT_EQ(customer.qry_cust_info + customer.qry_fund + customer.is_check_stat, "111");
    EXPECT_EQ(customer.qry_storage + customer.qry_forward + customer.qry_defer + customer.qry_surplus, "0000");
}

std::string FlowRow(const std::string& account, const std::string& date, const std::string& amount,
                    const std::string& serial, const std::string& dir, const std::string& inOut,
                    const std::string& state)
{
    // Unread bytes are filled with 'x', so a parser reading outside the fields below would show
    // it. The fields are account 0/32, date 92/8, amount 100/15, serial 115/16, direction 131/20,
    // in-out 151/10 and state 181/20.
    std::string row(GoldFlowRows::kRowSize, 'x');   // bytes nobody reads
    row.replace(0, 32, Pad(account, 32));
    row.replace(92, 8, date);
    row.replace(100, 15, Pad(amount, 15));
    row.replace(115, 16, Pad(serial, 16));
    row.replace(131, 20, Pad(dir, 20));
    row.replace(151, 10, Pad(inOut, 10));
    row.replace(181, 20, Pad(state, 20));
    return row;
}

TEST(MarginFlowRows, FieldsTrimmedAndFormatted)
{
    // A 200-byte head starting with the answer code, followed by the four-digit row count and that
    // many rows.
    std::string body(200, ' ');
    body.replace(0, 12, "911009000000");
    body += "0002";
    body += FlowRow("6222020200112233445", "20261214", "987654321", "B01", "银行转保证金", "入金", "成功");
    body += FlowRow("  62220202", "20261213", "", "B02", "保证金转银行", "出金", "处理中");
    CTradePacket p;
    p.SetBody(body.data(), static_cast<unsigned>(body.size()));
    tagRsp911009 rsp;
    rsp.Unpack(p);
    const std::vector<Row> rows = FlowRows(rsp);
    ASSERT_EQ(rows.size(), 2u);
    // The account cell is the masked form, never the raw number. The date gains dashes, and the
    // amount, sent in hundredths, is shown with thousands separators: "987654321" becomes
    // "9,876,543.21".
    EXPECT_EQ(rows[0][0], std::string(MaskAccountNo("6222020200112233445").GetString()));
    EXPECT_NE(rows[0][0], "6222020200112233445");
    EXPECT_EQ(rows[0][1], "2026-12-14");
    EXPECT_EQ(rows[0][2], "9,876,543.21");
    EXPECT_EQ(rows[0][3], "B01");
    EXPECT_EQ(rows[0][4], "银行转保证金");
    EXPECT_EQ(rows[0][5], "入金");
    EXPECT_EQ(rows[0][6], "成功");
    EXPECT_EQ(rows[1][2], "");   // an empty amount stays empty
    EXPECT_EQ(rows[1][6], "处理中");
}

TEST(MarginBranches, NameOfTheFirstMatchingRowElseTheId)
{
    HashtableMsg table;
    const std::pair<const char*, const char*> rows[] = {{"B0001", "总行"}, {"B0002", "支行"}, {"B0002", "重复"}};
    for (const auto& [id, name] : rows) {
        const int r = table.AddRow();
        table.SetString(r, "branch_id", id);
        table.SetString(r, "branch_name", name);
    }
    // "B0002" appears twice and the first row's name wins; an unknown id and an empty table both
    // give the id back.
    EXPECT_EQ(FindBranch(table, "B0002"), "支行");
    EXPECT_EQ(FindBranch(table, "B0009"), "B0009");
    EXPECT_EQ(FindBranch(HashtableMsg(), "B0001"), "B0001");
}

TEST(GoldPasswordChecks, LengthThenConfirmation)
{
    // Length is checked before the confirmation. Any of the three shorter than six characters
    // gives the length message, even when the confirmation also differs, and the comparison is
    // case-sensitive. Old and new may be equal; that is left to the server.
    struct Case {
        const char* oldPwd;
        const char* newPwd;
        const char* confirm;
        const char* message;   // nullptr: passes
    } cases[] = {
        {"123456", "abcdef", "abcdef", nullptr},
        {"12345", "abcdef", "abcdef", "密码不能小于6位"},
        {"123456", "abcde", "abcde", "密码不能小于6位"},
        {"123456", "abcdef", "abcde", "密码不能小于6位"},
        {"123456", "abcdef", "ABCDEF", "两次输入的密码不一致"},
        {"123456", "abcdef", "abcdeg", "两次输入的密码不一致"},
        {"abcdef", "abcdef", "abcdef", nullptr},   // the server decides
    };
    for (const Case& c : cases) {
        const auto refusal = goldpassword::ValidatePasswords(c.oldPwd, c.newPwd, c.confirm);
        if (c.message == nullptr)
            EXPECT_FALSE(refusal.has_value()) << c.oldPwd << "/" << c.newPwd << "/" << c.confirm;
        else
            EXPECT_STREQ(refusal.value_or(""), c.message) << c.oldPwd << "/" << c.newPwd << "/" << c.confirm;
    }
}

TEST(GoldPasswordRequest, DigestsInThePairOfThePasswordKind)
{
    // The digests are computed here with MD5::ToMD5, so the request's fields can be compared as
    // 32-character strings.
    const std::string oldDigest = MD5::ToMD5("112233");
    const std::string newDigest = MD5::ToMD5("778899");
    ASSERT_EQ(oldDigest.size(), 32u);
    for (bool login : {true, false}) {
        tagReq2022 req;
        // Stale values in the old pair show that the request clears the pair of the other password
        // kind rather than leaving it.
        req.old_fund_pwd = req.old_exch_pwd = "stale";
        goldpassword::MakePasswordRequest(req, "8800012345", login, "112233", "778899");
        EXPECT_EQ(req.oper_flag, 1);
        EXPECT_EQ(req.acct_no, "8800012345");
        EXPECT_EQ(req.acct_type, "");
        // With login true the digests go in the exch pair and the fund pair is empty; with false
        // it is the other way round.
        EXPECT_EQ(req.old_exch_pwd, login ? oldDigest : "");
        EXPECT_EQ(req.exch_pwd, login ? newDigest : "");
        EXPECT_EQ(req.old_fund_pwd, login ? "" : oldDigest);
        EXPECT_EQ(req.fund_pwd, login ? "" : newDigest);
    }
}

} // namespace
