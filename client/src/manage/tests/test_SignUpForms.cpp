// The customer-manager check record and the session values of a sign-up.
#include "ManageRecords.h"
#include "SignUpForms.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SignUpRecords, ManagerCheckRequestCarriesTheTrimmedNumber)
{
    ManagePkt::tagReq1021 req("  OP01  ");
    const std::string body = req.Body();
    ASSERT_EQ(body.size(), 208u);
    EXPECT_EQ(body.substr(0, 6), "900043");
    EXPECT_EQ(body.substr(196, 4), "0001");
    EXPECT_EQ(body.substr(200, 8), "OP01    ");

    ManagePkt::tagReq1021 tooLong("123456789");
    EXPECT_EQ(tooLong.Body().substr(200), "12345678");   // cut to the field, never past the record
}

TEST(SignUpRecords, ManagerCheckAnswerGivesBranchAndName)
{
    std::string raw(200, ' ');
    raw += "OP000001" + std::string("11010000000001") + "赵经理";
    ManagePkt::tagRsp1021 rsp;
    rsp.SetBody(raw);
    EXPECT_EQ(rsp.BranchCode(), "11010000000001");
    EXPECT_EQ(rsp.ManagerName(), "赵经理");

    ManagePkt::tagRsp1021 cut;   // an answer that ends inside the branch code
    cut.SetBody(std::string(200, ' ') + "OP000001" + "1101");
    EXPECT_EQ(cut.BranchCode(), "1101");
    EXPECT_EQ(cut.ManagerName(), "");
}

TEST(SignUpSession, MarkSignedSetsFlagAccountAndEmptiesTheCurrency)
{
    SignUpRecord record;
    record.fields[1] = "RMB";
    record.fields[3] = "agent";
    SignUpForms::MarkSigned(record, "6222020200556677889");
    EXPECT_TRUE(record.isSigned);
    EXPECT_EQ(record.fields[0], "6222020200556677889");
    EXPECT_EQ(record.fields[1], "");
    EXPECT_EQ(record.fields[3], "agent");   // the page's own fields stay
}

} // namespace
