/*
 * Lays out the fixed-width fund requests and reads fields of the fund answers. Every request goes
 * through tagFundReq, which stamps the business code and offers Put-based helpers. The customer
 * block is written either whole or split into a 64-character head and a 112-character tail, with
 * the request's own fields placed between them. Request fields sit at fixed offsets from 200, and
 * answer fields are cut back out by offset and width through FixedWidth.
 */
#include "FundsPkt.h"

#include "FixedWidth.h"
#include "SessionInfo.h"
#include "SessionValues.h"

#include <cstdio>

namespace FundsPkt {

CustomerBlock CustomerBlock::FromSession()
{
    CustomerBlock c;
    c.idType = sessionInfo.certType;
    c.idNo = sessionInfo.certNo;
    c.fundAcct = SessionValues::FundAccount();
    c.custName = sessionInfo.customerName;
    // The agent's name, id type and id number come from fields 3, 4 and 5 of the session's fund
    // sign-up record.
    c.agentName = sessionInfo.fundSignUp.fields[3];
    c.agentIdType = sessionInfo.fundSignUp.fields[4];
    c.agentIdNo = sessionInfo.fundSignUp.fields[5];
    return c;
}

tagFundReq::tagFundReq(const char* tradeCode, std::size_t size) : ManagePkt::tagBankReq(tradeCode, size)
{
    head.SetBusinessCode(kBusinessCode);
}

void tagFundReq::PutBlockHead(std::size_t offset, const CustomerBlock& c)
{
    // Head: id type, id number and fund account, filling offset to offset + 63.
    Put(offset, 2, c.idType);
    Put(offset + 2, 30, c.idNo);
    Put(offset + 32, 32, c.fundAcct);
}

void tagFundReq::PutBlockTail(std::size_t offset, const CustomerBlock& c)
{
    // Tail: customer name, agent name, agent id type and agent id number, filling 112 characters
    // from offset.
    Put(offset, 60, c.custName);
    Put(offset + 60, 20, c.agentName);
    Put(offset + 80, 2, c.agentIdType);
    Put(offset + 82, 30, c.agentIdNo);
}

void tagFundReq::PutBlockFull(std::size_t offset, const CustomerBlock& c)
{
    PutBlockHead(offset, c);
    // Head and tail run back to back, so a block written at 200 ends at 375; this is why the
    // full-block requests place their serial number or paging fields at 376.
    PutBlockTail(offset + 64, c);
}

void tagFundReq::PutInt(std::size_t offset, std::size_t width, long long value)
{
    char text[32];
    // "%lld" in a 32-byte buffer holds any long long; Put then writes that text into the field
    // width.
    std::snprintf(text, sizeof text, "%lld", value);
    Put(offset, width, text);
}

namespace {

std::string TrimmedText(const std::string& text)
{
    // Passes the whole text through FixedWidth::FieldText, the same reader that tagRow::Field uses
    // for answer fields.
    return FixedWidth::FieldText(text, 0, text.size());
}

} // namespace

tagReq1001::tagReq1001(const SignUp& s) : tagFundReq("912001", kSize)
{
    const std::string account = TrimmedText(s.bankAccount);
    Put(200, 2, s.idType);
    Put(202, 30, s.idNo);
    Put(232, 2, s.customerType);
    Put(234, 32, account);
    // The same trimmed bank account fills both 32-character fields.
    Put(266, 32, account);
    Put(298, 10, TrimmedText(s.managerNo));
    Put(322, 60, s.customerName);
    Put(382, 15, TrimmedText(s.phone));
    Put(397, 11, TrimmedText(s.mobile));
    Put(408, 15, TrimmedText(s.fax));
    Put(423, 6, TrimmedText(s.zipCode));
    Put(429, 42, TrimmedText(s.address));
    Put(471, 30, TrimmedText(s.email));
    Put(513, 20, TrimmedText(s.legalName));
    Put(533, 2, s.legalIdType);
    Put(535, 18, TrimmedText(s.legalIdNo));
    Put(553, 20, TrimmedText(s.agentName));
    Put(573, 2, s.agentIdType);
    Put(575, 30, TrimmedText(s.agentIdNo));
    // These fields are fixed literals rather than sign-up values.
    Put(613, 1, "0");
    Put(614, 1, "0");
    Put(615, 2, "0");
    Put(619, 1, s.customerValue);
    Put(620, 10, s.loginCode);
    Put(630, 2, "00");
    Put(632, 30, TrimmedText(s.remark));
}

tagReq1003::tagReq1003(const CustomerBlock& c, const std::string& fundCode, const std::string& amountHundredths,
                       const std::string& riskFlag)
    : tagFundReq("912004", kSize)
{
    PutBlockHead(200, c);
    Put(264, 6, fundCode);
    // The amount arrives already as hundredths text. Purchase and redemption share one layout:
    // code at 264, a 15-character amount at 270, a one-character flag at 285 and the tail from
    // 286.
    Put(270, 15, amountHundredths);
    Put(285, 1, riskFlag);
    PutBlockTail(286, c);
}

tagReq1004::tagReq1004(const CustomerBlock& c, const std::string& fundCode, const std::string& sharesHundredths,
                       const std::string& largeRedeemFlag)
    : tagFundReq("912005", kSize)
{
    PutBlockHead(200, c);
    Put(264, 6, fundCode);
    Put(270, 15, sharesHundredths);
    Put(285, 1, largeRedeemFlag);
    PutBlockTail(286, c);
}

tagReq1005::tagReq1005(const CustomerBlock& c, const std::string& serialNo) : tagFundReq("912006", kSize)
{
    PutBlockFull(200, c);
    Put(376, 24, serialNo);
}

tagReq1006::tagReq1006(const CustomerBlock& c, const PlanValues& v) : tagFundReq("912007", kSize)
{
    PutBlockHead(200, c);
    Put(264, 6, v.fundCode);
    Put(270, 24, v.agreementNo);
    Put(294, 1, v.methodCode);
    Put(295, 15, v.firstAmount);
    Put(310, 15, v.nextAmount);
    Put(325, 1, "0");
    Put(326, 5, v.periodValue);
    Put(331, 15, v.fixedAmount);
    Put(346, 8, v.firstDate);
    Put(354, 1, v.termKind);
    Put(355, 20, v.termValue);
    Put(375, 1, v.flagPosition);
    Put(376, 5, v.marker);
    // Here the tail starts at 387, after the plan fields; the risk flag, the balance to keep and
    // the plan operation follow it from 519.
    PutBlockTail(387, c);
    Put(519, 1, v.riskFlag);
    Put(520, 15, v.keepBalance);
    Put(535, 1, v.planOp);
}

tagReq1007::tagReq1007(const CustomerBlock& c, const std::string& agreementNo, const std::string& planOp,
                       const std::string& extraText)
    : tagFundReq("912008", kSize)
{
    PutBlockHead(200, c);
    Put(264, 24, agreementNo);
    Put(288, 1, planOp);
    Put(289, 31, extraText);
    PutBlockTail(320, c);
}

tagReq1008::tagReq1008(const CustomerBlock& c, const std::string& fundCode, const std::string& divMethod)
    : tagFundReq("912009", kSize)
{
    PutBlockHead(200, c);
    Put(264, 6, fundCode);
    Put(270, 1, divMethod);
    PutBlockTail(271, c);
}

tagReq1009::tagReq1009(const CustomerBlock& c, int startNo, int rowCount) : tagFundReq("912011", kSize)
{
    PutBlockFull(200, c);
    // The start number and row count are written as decimal text, 8 and 4 characters wide;
    // tagReq1011 uses the same layout and adds "2" at 388.
    PutInt(376, 8, startNo);
    PutInt(384, 4, rowCount);
}

tagReq1010::tagReq1010(const std::string& fundAcct, const std::string& beginDate, const std::string& endDate,
                       int pageNo)
    : tagFundReq("912012", kSize)
{
    Put(200, 32, fundAcct);
    Put(232, 8, beginDate);
    Put(240, 8, endDate);
    PutInt(248, 4, pageNo);
}

tagReq1011::tagReq1011(const CustomerBlock& c, int startNo, int rowCount) : tagFundReq("912013", kSize)
{
    PutBlockFull(200, c);
    PutInt(376, 8, startNo);
    PutInt(384, 4, rowCount);
    Put(388, 1, "2");
}

tagReq1012::tagReq1012(const std::string& fundType, int queryKind, const std::string& company,
                       const std::string& fundCode, int pageNo)
    : tagFundReq("912014", kSize)
{
    Put(200, 1, fundType);
    PutInt(201, 1, queryKind);
    Put(208, 20, company);
    Put(228, 6, fundCode);
    PutInt(234, 4, pageNo);
}

tagReq1013::tagReq1013(const CustomerBlock& c, int startNo, int rowCount) : tagFundReq("912016", kSize)
{
    PutBlockHead(200, c);
    // The head ends at 263 and the tail starts at 294, so this constructor writes nothing to
    // 264–293.
    PutBlockTail(294, c);
    PutInt(407, 8, startNo);
    PutInt(415, 4, rowCount);
}

tagReq1015::tagReq1015(const CustomerBlock& c, const std::string& fundCode) : tagFundReq("912019", kSize)
{
    // Writes the customer values in its own order and at its own offsets instead of using the
    // block helpers.
    Put(200, 32, c.fundAcct);
    Put(232, 6, fundCode);
    Put(238, 60, c.custName);
    Put(298, 2, c.idType);
    Put(300, 30, c.idNo);
    Put(330, 20, c.agentName);
    Put(350, 2, c.agentIdType);
    Put(352, 30, c.agentIdNo);
}

std::string tagRow::Field(std::size_t offset, std::size_t width) const
{
    // Each field is cut from the raw answer text by offset and width.
    return FixedWidth::FieldText(raw, offset, width);
}

// Explicit instantiations compile the paged-answer template's members here for these five row
// types.
template struct tagPagedRsp<tagOrderRow>;
template struct tagPagedRsp<tagHistoryRow>;
template struct tagPagedRsp<tagHoldingRow>;
template struct tagPagedRsp<tagProductRow>;
template struct tagPagedRsp<tagPlanRow>;

int tagRsp1010::TotalPages() const
{
    // The page total is read from the four-character field at 200.
    return ReadAnswerCount(Field(200, 4));
}

int tagRsp1012::TotalPages() const
{
    return ReadAnswerCount(Field(200, 4));
}

} // namespace FundsPkt
