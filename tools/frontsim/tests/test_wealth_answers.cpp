// The front end's wealth-management answers on their own: the demo data set's
// products and holdings, the refusals a bank gives (quota, balance, risk
// without force, an unknown holding), and the state a purchase and its
// cancellation change.
#include "frontsim/DemoData.h"
#include "frontsim/WealthAnswers.h"

#include "GbkText.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace frontsim;

namespace {

const std::string kSettle = "6222020200112233445";

void Put(std::string& b, std::size_t offset, std::size_t width, const std::string& text)
{
    b.replace(200 + offset, width, (text + std::string(width, ' ')).substr(0, width));
}

// A request of `key` with a body of `size` bytes after the bank head.
ShortRequest Request(const char* key, std::size_t size)
{
    ShortRequest rq;
    tagReqHead head;
    std::memset(&head, ' ', sizeof head);
    std::memcpy(head.commandKey, key, 4);
    head.commandKey[4] = '\0';
    rq.packet.SetHeader(head);
    rq.frame = std::string(200 + size, ' ');
    return rq;
}

struct Result {
    std::string code;
    std::string body;
};

Result Send(WealthAnswers& a, ShortRequest rq)
{
    rq.packet.SetBody(rq.frame.data(), static_cast<unsigned int>(rq.frame.size()));
    ShortAnswer s;
    a.Handle(rq, s);
    const std::string body = s.packet.GetBody();
    return {body.substr(6, 6), body};
}

ShortRequest Purchase(const std::string& product, const std::string& amount, const std::string& side,
                      const std::string& force)
{
    ShortRequest rq = Request("B003", 128);
    Put(rq.frame, 0, 10, product);
    Put(rq.frame, 14, 10, "LC00000001");
    Put(rq.frame, 24, 32, kSettle);
    Put(rq.frame, 88, 15, amount);
    Put(rq.frame, 103, 1, side);
    Put(rq.frame, 106, 2, force);
    return rq;
}

TEST(WealthAnswersTest, ProductsArePagedAndPastTheLastPageIsYY0053)
{
    WealthAnswers a(*DemoData::Default());
    ShortRequest rq = Request("B011", 32);
    Put(rq.frame, 0, 4, "3");
    Result r = Send(a, rq);
    EXPECT_EQ(r.code, "000000");
    EXPECT_EQ(r.body.substr(200, 4), "3   ");
    EXPECT_EQ(r.body.substr(208, 4), "3   ");
    EXPECT_EQ(r.body.size(), 212u + 3 * 669);
    Put(rq.frame, 0, 4, "4");
    EXPECT_EQ(Send(a, rq).code, "YY0053");
}

TEST(WealthAnswersTest, RefusalsAndAPurchaseWithItsCancellation)
{
    WealthAnswers a(*DemoData::Default());
    EXPECT_EQ(Send(a, Purchase("999", "100", "C", "00")).code, "YY2001");
    EXPECT_EQ(Send(a, Purchase("112026001", "600000000000", "C", "00")).code, "YY2002");   // above the quota
    EXPECT_EQ(Send(a, Purchase("112026001", "60000000", "C", "00")).code, "YY2003");       // above the balance
    EXPECT_EQ(Send(a, Purchase("112026002", "6000000", "C", "00")).code, "YY2004");        // riskier, no force
    EXPECT_EQ(a.Balance(kSettle, "RMB", "C"), 50000000);

    const Result ok = Send(a, Purchase("112026002", "6000000", "C", "01"));
    ASSERT_EQ(ok.code, "000000");
    EXPECT_EQ(a.Balance(kSettle, "RMB", "C"), 44000000);
    EXPECT_EQ(a.CancellablePurchases(), 3u);
    const std::string serial = ok.body.substr(200, 14);

    ShortRequest cancel = Request("B006", 26);
    Put(cancel.frame, 0, 14, serial);
    Put(cancel.frame, 14, 2, "02");   // the wrong kind: no such order
    EXPECT_EQ(Send(a, cancel).code, "YY2007");
    Put(cancel.frame, 14, 2, "01");
    EXPECT_EQ(Send(a, cancel).code, "000000");
    EXPECT_EQ(a.Balance(kSettle, "RMB", "C"), 50000000);
    EXPECT_EQ(a.CancellablePurchases(), 2u);

    ShortRequest redeem = Request("B005", 259);
    Put(redeem.frame, 0, 10, "112026001");
    Put(redeem.frame, 10, 14, "H0000000000001");
    Put(redeem.frame, 239, 15, "99999999");
    Put(redeem.frame, 254, 4, "0001");
    EXPECT_EQ(Send(a, redeem).code, "YY2005");   // above the holding
}

} // namespace
