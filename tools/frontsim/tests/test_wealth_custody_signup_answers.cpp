// The wealth-management and custody sign-up answers called directly: the
// firm list, what each sign-up checks, and that the next sign-up list
// (D003) shows a sign-up and no longer names a cancelled one.
#include "frontsim/ManageAnswers.h"
#include "frontsim/ManageMoreAnswers.h"
#include "frontsim/WealthCustodySignUpAnswers.h"

#include "GbkText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

using namespace frontsim;

// Two customers and a two-firm list kept in data order; customer.002's answer.B001 entry makes a
// B001 for C2 answer YY9001 with its message.
std::shared_ptr<const DemoData> Data()
{
    auto d = std::make_shared<DemoData>();
    EXPECT_EQ(d->LoadText(mfc::GbkToUtf8("[customer.001]\nuser_id=u1\ncert_type=10\ncert_no=X1\ncustomer_no=C1\n"
                                         "[customer.002]\nuser_id=u2\ncert_type=10\ncert_no=X2\ncustomer_no=C2\n"
                                         "answer.B001=YY9001|暂停签约\n"
                                         "[custody.signup.firms]\n1=F1|First Securities\n2=F2|Second Securities\n")),
              0);
    return d;
}

void Put(std::string& body, std::size_t at, const std::string& text)
{
    body.replace(at, text.size(), text);
}

// These answers share one ManageState with the manage answers, so a sign-up made here shows in the
// D003 list they serve.
struct Exchange {
    HandlerTable table;
    std::shared_ptr<ManageState> state = std::make_shared<ManageState>(Data());
    Exchange()
    {
        RegisterManageAnswers(table, [s = state] { return s->Current(); });
        RegisterWealthCustodySignUpAnswers(table, state);
    }
    std::string Run(const char* key, const std::string& body, std::string* code = nullptr)
    {
        ShortRequest rq;
        tagReqHead h{};
        std::memcpy(h.commandKey, key, 4);
        rq.packet.SetHeader(h);
        rq.packet.SetBody(body.data(), static_cast<unsigned int>(body.size()));
        ShortAnswer a;
        table.Find(key)(rq, a);
        const std::string out = a.packet.GetBody();
        if (code)
            *code = out.substr(6, 6);
        return out;
    }
    // The business codes of the customer X<n>'s sign-up list, one per record.
    std::string SignUpBusinesses(const char* certNo)
    {
        // D003 takes cert type 10 at 232 and the cert no at 234; a failing code is returned in
        // place of the list, so "YY0181" stands for an empty list.
        std::string rq(296, ' ');
        Put(rq, 232, "10");
        Put(rq, 234, certNo);
        std::string code;
        const std::string out = Run("D003", rq, &code);
        if (code != "000000")
            return code;
        std::string list;
        // Records start at 398 and take 267 bytes each, with the business code in their first 4
        // bytes; the loop stops when a whole record no longer fits.
        for (std::size_t at = 398; at + 267 <= out.size(); at += 267)
            list += "[" + out.substr(at, 4) + "]";
        return list;
    }
};

std::string CustodySignUp(const char* certNo, const char* firm, const char* fund)
{
    // The custody sign-up puts the card number at 200, cert type and number at 302 and 304, the
    // firm at 573, the fund account at 581 and MGR00001 at 674.
    std::string rq(682, ' ');
    Put(rq, 200, "6222000011112222");
    Put(rq, 302, "10");
    Put(rq, 304, certNo);
    Put(rq, 573, firm);
    Put(rq, 581, fund);
    Put(rq, 674, "MGR00001");
    return rq;
}

std::string Cancellation(const char* certNo, const char* firm, const char* fund)
{
    std::string rq(409, ' ');
    Put(rq, 200, firm);
    Put(rq, 208, fund);
    Put(rq, 300, "10");
    Put(rq, 302, certNo);
    return rq;
}

TEST(SignUpAnswers, FirmListInDataOrderOrRefusedByItsKnob)
{
    Exchange x;
    std::string code;
    const std::string out = x.Run("C009", std::string(208, ' '), &code);
    EXPECT_EQ(code, "000000");
    // A 204-byte lead with the count at 200, then 128 bytes per firm: an 8-byte code, then the
    // name padded with blanks.
    ASSERT_EQ(out.size(), 204u + 2 * 128);
    EXPECT_EQ(out.substr(200, 4), "2   ");
    EXPECT_EQ(out.substr(204, 8), "F1      ");
    EXPECT_EQ(out.substr(212, 17), "First Securities ");
    EXPECT_EQ(out.substr(332, 2), "F2");

    // Setting answer.C009 in the firms section makes C009 answer with that entry's code.
    x.state->Set("custody.signup.firms", "answer.C009", "YY9009|券商列表不可用");
    x.Run("C009", std::string(208, ' '), &code);
    EXPECT_EQ(code, "YY9009");
}

TEST(SignUpAnswers, CustodySignUpShowsInTheListUntilCancelled)
{
    Exchange x;
    std::string code;
    EXPECT_EQ(x.SignUpBusinesses("X1"), "YY0181");   // no sign-up yet

    const struct {
        const char* firm;
        const char* fund;
        const char* code;
    } cases[] = {
        {"F9", "8800001", "YY2007"},       // not in the firm list
        {"F1", "88A0001", "YY2009"},       // fund account not digits
        {"F1", "8800001", "000000"},
        {"F1", "8800002", "YY2008"},       // the firm is signed already
        {"F2", "8800002", "000000"},
    };
    // The cases depend on their order: the fourth is refused only because the third has already
    // signed F1.
    for (const auto& c : cases) {
        x.Run("C001", CustodySignUp("X1", c.firm, c.fund), &code);
        EXPECT_EQ(code, c.code) << c.firm << " " << c.fund;
    }
    // Each successful custody sign-up adds one record with business code 0802.
    EXPECT_EQ(x.SignUpBusinesses("X1"), "[0802][0802]");

    x.Run("C002", Cancellation("X1", "F1", "8800002"), &code);   // another firm's fund account
    EXPECT_EQ(code, "YY2006");
    x.Run("C002", Cancellation("X1", "F1", "8800001"), &code);
    EXPECT_EQ(code, "000000");
    // After the cancellation the list still has two records, but the first one's business code is
    // blank.
    EXPECT_EQ(x.SignUpBusinesses("X1"), "[    ][0802]");
    x.Run("C002", Cancellation("X1", "F1", "8800001"), &code);
    EXPECT_EQ(code, "YY2006");
    x.Run("C001", CustodySignUp("X1", "F1", "8800003"), &code);   // signs again after the cancellation
    EXPECT_EQ(code, "000000");

    // Reset drops the sign-ups, so the list is empty again.
    x.state->Reset();
    EXPECT_EQ(x.SignUpBusinesses("X1"), "YY0181");
}

TEST(SignUpAnswers, WealthSignUpAnswersItsNumberOnceAndHonoursTheKnob)
{
    Exchange x;
    std::string rq(998, ' ');
    Put(rq, 200, "C1");
    Put(rq, 966, "6222000011112222");
    std::string code;
    const std::string out = x.Run("B001", rq, &code);
    EXPECT_EQ(code, "000000");
    // The answer is the 200-byte lead plus a 10-byte sign-up number beginning with LC, and D003
    // then lists business 0601.
    ASSERT_EQ(out.size(), 210u);
    const std::string number = out.substr(200, 10);
    EXPECT_EQ(number.substr(0, 2), "LC");
    EXPECT_EQ(x.SignUpBusinesses("X1"), "[0601]");

    x.Run("B001", rq, &code);
    EXPECT_EQ(code, "YY3001");   // signed already

    // C2 hits its answer.B001 entry and gets YY9001, and the unknown C9 gets YY1002; the number is
    // padded to ten characters so no earlier text stays in the field.
    Put(rq, 200, "C2        ");
    x.Run("B001", rq, &code);
    EXPECT_EQ(code, "YY9001");
    Put(rq, 200, "C9        ");
    x.Run("B001", rq, &code);
    EXPECT_EQ(code, "YY1002");
}

} // namespace
