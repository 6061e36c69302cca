// The management state and the answers of the account-management pages,
// called directly: what each answer checks, what it changes, and that the
// login's answers see the change.
#include "frontsim/ManageAnswers.h"
#include "frontsim/ManageMoreAnswers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

using namespace frontsim;

// One customer as key=value text, where LoadText returns 0 on success; balance records are
// currency|amount|flag items split by ';', "bad" is a malformed item, and manage.balance.2 adds
// firm_code F1 to the same account.
std::shared_ptr<const DemoData> Data()
{
    auto d = std::make_shared<DemoData>();
    EXPECT_EQ(d->LoadText("[customer.001]\nuser_id=u1\npassword=123456\ntrading_password=654321\n"
                          "cert_type=10\ncert_no=X1\ncustomer_no=C1\nrisk_level=3\nrisk_expiry=20991231\n"
                          "[manage.customer.001]\nrisk_rating=R3\n"
                          "[manage.balance.1]\naccount=A1\nrecords=RMB|100|C;bad;USD|7|R\n"
                          "[manage.balance.2]\naccount=A1\nfirm_code=F1\nrecords=HKD|5|R\n"),
              0);
    return d;
}

// A blank body of the given length; the tests write request fields into it from offset 200 onward.
std::string Body(std::size_t size)
{
    return std::string(size, ' ');
}

void Put(std::string& body, std::size_t at, const std::string& text)
{
    // Replaces exactly text.size() characters, so the body keeps its length as long as the text
    // ends inside it.
    body.replace(at, text.size(), text);
}

// Both registrations share one ManageState, and the lambda reads Current() on each call, so the
// login answers see changes made by the management answers.
struct Exchange {
    HandlerTable table;
    std::shared_ptr<ManageState> state = std::make_shared<ManageState>(Data());
    Exchange()
    {
        RegisterManageAnswers(table, [s = state] { return s->Current(); });
        RegisterManageMoreAnswers(table, state);
    }
    // Runs one request; the answer body, its code in `code`.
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
        // The answer code occupies bytes 6 to 11 of the answer body.
        if (code)
            *code = out.substr(6, 6);
        return out;
    }
};

TEST(ManageMoreAnswers, BalancesOfTheAccountOrTheFirm)
{
    Exchange x;
    std::string rq = Body(265);
    Put(rq, 200, "A1");
    std::string out = x.Run("D002", rq);
    EXPECT_EQ(out.substr(232, 4), "2   ");   // the malformed item is left out
    // A 236-byte lead, then one 19-byte item per record: two items here, because the malformed one
    // is dropped.
    ASSERT_EQ(out.size(), 236u + 2 * 19);
    EXPECT_EQ(out.substr(236, 19), "RMB100            C");
    // With F1 written at 232 the answer comes from the firm's balance record, so HKD replaces RMB.
    Put(rq, 232, "F1      ");
    out = x.Run("D002", rq);
    EXPECT_EQ(out.substr(236, 19), "HKD5              R");
    Put(rq, 200, "NONE");
    EXPECT_EQ(x.Run("D002", rq).substr(232, 4), "0   ");
}

TEST(ManageMoreAnswers, PasswordChangeChecksTheOldOneAndKeepsTheNew)
{
    Exchange x;
    std::string rq = Body(275);
    Put(rq, 200, "C1");
    Put(rq, 210, "0");
    Put(rq, 211, Md5Hex("999999"));
    Put(rq, 243, Md5Hex("abcdef"));
    std::string code;
    x.Run("D020", rq, &code);
    // The old password 999999 does not match the loaded 123456, so the request is refused; sending
    // the correct old one then succeeds.
    EXPECT_EQ(code, kWrongPassword);
    Put(rq, 211, Md5Hex("123456"));
    x.Run("D020", rq, &code);
    EXPECT_EQ(code, "000000");

    std::string login = Body(244);
    Put(login, 200, "u1");
    Put(login, 212, Md5Hex("123456"));
    // The login with the former password now fails and the new one passes, which shows the change
    // was kept in the shared state.
    x.Run("D001", login, &code);
    EXPECT_EQ(code, kWrongPassword);
    Put(login, 212, Md5Hex("abcdef"));
    x.Run("D001", login, &code);
    EXPECT_EQ(code, "000000");

    Put(rq, 210, "7");
    x.Run("D020", rq, &code);
    // With 7 instead of 0 at offset 210 the change is refused with YY1004.
    EXPECT_EQ(code, "YY1004");

    x.state->Reset();   // back to the loaded data set
    Put(login, 212, Md5Hex("123456"));
    x.Run("D001", login, &code);
    EXPECT_EQ(code, "000000");
}

TEST(ManageMoreAnswers, QuestionnaireSetsTheLevelThatTheAssessmentShows)
{
    Exchange x;
    std::string rq = Body(412);
    Put(rq, 200, "C1");
    Put(rq, 302, "E,E,E,E,E,E,E,E,C,E");
    std::string code;
    // Ten answers give level 5, which D008 then shows at 302; D008 also no longer shows the loaded
    // expiry 20991231 and fills the 14 bytes at 440.
    std::string out = x.Run("D006", rq, &code);
    EXPECT_EQ(code, "000000");
    EXPECT_EQ(out.substr(302, 1), "5");
    std::string query = Body(232);
    Put(query, 200, "C1");
    out = x.Run("D008", query, &code);
    EXPECT_EQ(out.substr(302, 1), "5");
    EXPECT_NE(out.substr(404, 8), "20991231");
    EXPECT_NE(out.substr(440, 14), std::string(14, ' '));

    for (const char* bad : {"A,A,A", "A,A,A,A,A,A,A,A,A,F", "AA,A,A,A,A,A,A,A,A,A", ""}) {
        // Put overwrites only its own length, so the 100 bytes are blanked first to clear the
        // longer earlier answer.
        Put(rq, 302, std::string(100, ' '));
        Put(rq, 302, bad);
        x.Run("D006", rq, &code);
        // Three answers, an F, a two-letter answer and an empty field are each refused with
        // YY0061.
        EXPECT_EQ(code, "YY0061") << bad;
    }
}

TEST(ManageMoreAnswers, CustomerInformationShowsInTheSignUpList)
{
    Exchange x;
    std::string rq = Body(391);
    Put(rq, 200, "10");
    Put(rq, 202, "X1");
    Put(rq, 234, "New Street 1");
    Put(rq, 294, "100000");
    std::string code;
    // Cert type 10 with cert no X1 finds customer.001 and writes the new address into the shared
    // state; an unknown cert no gets kUnknownUser.
    x.Run("D004", rq, &code);
    EXPECT_EQ(code, "000000");
    EXPECT_EQ(x.state->Current()->Get("customer.001", "address"), "New Street 1");
    Put(rq, 202, "NOBODY");
    x.Run("D004", rq, &code);
    EXPECT_EQ(code, kUnknownUser);
}

} // namespace
