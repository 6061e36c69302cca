// FundsPkt - the fixed-width request and answer records of the fund
// business (command keys "A003" to "A015", business code "1201").
//
// Every request is the 200-byte bank head (trade code, business code "1201")
// followed by blank-filled text fields; each field is written with
// FixedWidth::PutField, so a value longer than its field is cut at the
// field's width without splitting a double-byte character, and never runs
// into its neighbour.  Counts and page numbers are "%d" text, left-aligned;
// money and shares are two-decimal text without the point (hundredths).
// Offsets count from the start of the body, head included.
//
//   key   trade    request              size  answer           size
//   A001  912001   tagReq1001 sign-up    662   tagRsp1001        241
//   A003  912004   tagReq1003 purchase   418   tagRsp1003        389
//   A004  912005   tagReq1004 redeem     398   tagRsp1004        232
//   A005  912006   tagReq1005 cancel     430   tagRsp1005        224
//   A006  912007   tagReq1006 plan       536   tagRsp1006        260
//   A007  912008   tagReq1007 plan op    432   tagRsp1007        248
//   A008  912009   tagReq1008 dividend   383   tagRsp1008        262
//   A009  912011   tagReq1009 orders     388   tagRsp1009  paged, rows 529
//   A010  912012   tagReq1010 history    252   tagRsp1010  paged, rows 435
//   A011  912013   tagReq1011 holdings   389   tagRsp1011  paged, rows 416
//   A012  912014   tagReq1012 products   238   tagRsp1012  paged, rows 378
//   A013  912016   tagReq1013 plans      419   tagRsp1013  paged, rows 253
//   A015  912019   tagReq1015 risk       382   tagRsp1015        276
//
// The sign-up A001 (tagReq1001::SignUp) carries no customer block: 200 ID
// type (2), 202 ID number (30), 232 customer type (2), 234 and 266 the bank
// account (32 each), 298 manager number (10), 308 14 blanks, 322 customer
// name (60), 382 phone (15), 397 mobile (11), 408 fax (15), 423 zip code
// (6), 429 address (42), 471 e-mail (30), 501 12 blanks, 513 legal
// representative's name (20), 533 its ID type (2), 535 its ID number (18),
// 553 agent's name (20), 573 agent's ID type (2), 575 agent's ID number
// (30), 605 8 blanks, 613 "0", 614 "0", 615 "0" (2), 617 2 blanks, 619 the
// one-character customer value, 620 login code (10), 630 "00", 632 remark
// (30).  Every text is written as given except the bank account, manager
// number and the typed entries (phone to remark), which are trimmed first.
//
// The customer block (CustomerBlock, from the session values each time a
// request is built): id_type 2, id_no 30, fund_acct 32 (the fund sign-up's
// account, field 1 of its record: SessionValues::FundAccount; the bank head
// carries the record's list item 3 instead), cust_name 60, agent_name 20,
// agent_id_type 2, agent_id_no 30.
// Full order [200,376) in A005, A009, A011; split in A003, A004, A007, A008,
// A013 (the first three fields at 200, the other four after the request's
// own fields); its own order in A015.
//
// Answers: a fixed answer keeps a body of its size; a shorter answer reads
// blanks where it ends, a longer one is cut.  Paged answers read a prefix
// (count prefix: row count [200,202), rows from 202; page prefix: total
// pages [200,204), an unread number [204,208), row count [208,212), rows
// from 212) and then only the complete rows that the body holds
// (CountAnswerRecords, AnswerCount.h: the leading digits of the count,
// clamped to the rows really there).  Nothing beyond the received body is
// read.
//
// Row accessors give fields trimmed of blanks; offsets are the rows' own.
//
// Threading: plain values used on one thread.
#pragma once

#include "AnswerCount.h"
#include "ManagePkt.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace FundsPkt {

constexpr const char* kBusinessCode = "1201";

struct CustomerBlock {
    std::string idType;
    std::string idNo;
    std::string fundAcct;
    std::string custName;
    std::string agentName;
    std::string agentIdType;
    std::string agentIdNo;

    // The block as the session values hold it now.
    static CustomerBlock FromSession();
};

// The base of the fund requests.
struct tagFundReq : ManagePkt::tagBankReq {
    tagFundReq(const char* tradeCode, std::size_t size);

    // id_type, id_no, fund_acct at offset (64 bytes).
    void PutBlockHead(std::size_t offset, const CustomerBlock& c);
    // cust_name, agent_name, agent_id_type, agent_id_no at offset (112 bytes).
    void PutBlockTail(std::size_t offset, const CustomerBlock& c);
    // The whole block in its full order (176 bytes).
    void PutBlockFull(std::size_t offset, const CustomerBlock& c);
    void PutInt(std::size_t offset, std::size_t width, long long value);
};

struct tagReq1001 : tagFundReq {
    static constexpr std::size_t kSize = 662;
    struct SignUp {
        std::string idType;
        std::string idNo;
        std::string customerType;
        std::string bankAccount;
        std::string managerNo;
        std::string customerName;
        std::string phone;
        std::string mobile;
        std::string fax;
        std::string zipCode;
        std::string address;
        std::string email;
        std::string legalName;
        std::string legalIdType;
        std::string legalIdNo;
        std::string agentName;
        std::string agentIdType;
        std::string agentIdNo;
        std::string customerValue;
        std::string loginCode;
        std::string remark;
    };
    explicit tagReq1001(const SignUp& s);
};

struct tagReq1003 : tagFundReq {
    static constexpr std::size_t kSize = 418;
    tagReq1003(const CustomerBlock& c, const std::string& fundCode, const std::string& amountHundredths,
               const std::string& riskFlag);
};

struct tagReq1004 : tagFundReq {
    static constexpr std::size_t kSize = 398;
    tagReq1004(const CustomerBlock& c, const std::string& fundCode, const std::string& sharesHundredths,
               const std::string& largeRedeemFlag);
};

struct tagReq1005 : tagFundReq {
    static constexpr std::size_t kSize = 430;
    tagReq1005(const CustomerBlock& c, const std::string& serialNo);
};

// The values of a plan application or change (A006), as the plan form
// converted them.
struct PlanValues {
    std::string fundCode;
    std::string agreementNo;        // change only
    std::string methodCode;         // "1" increment, "2" fixed
    std::string firstAmount;        // hundredths
    std::string nextAmount;         // hundredths
    std::string periodValue;
    std::string fixedAmount;        // nextAmount when methodCode is "2"
    std::string firstDate;          // yyyymmdd (yyyymm)
    std::string termKind;           // "0" end date, "1" debits, "2" cumulative amount
    std::string termValue;
    std::string flagPosition = "0"; // [375,376)
    std::string marker;             // plan-flag marker [376,381)
    std::string riskFlag;
    std::string keepBalance;
    std::string planOp = "0";       // "0" application, "1" change
};

struct tagReq1006 : tagFundReq {
    static constexpr std::size_t kSize = 536;
    tagReq1006(const CustomerBlock& c, const PlanValues& v);
};

struct tagReq1007 : tagFundReq {
    static constexpr std::size_t kSize = 432;
    // extraText is written from byte 289 on and may run on into [290,320).
    tagReq1007(const CustomerBlock& c, const std::string& agreementNo, const std::string& planOp,
               const std::string& extraText);
};

struct tagReq1008 : tagFundReq {
    static constexpr std::size_t kSize = 383;
    tagReq1008(const CustomerBlock& c, const std::string& fundCode, const std::string& divMethod);
};

struct tagReq1009 : tagFundReq {
    static constexpr std::size_t kSize = 388;
    tagReq1009(const CustomerBlock& c, int startNo, int rowCount);
};

struct tagReq1010 : tagFundReq {
    static constexpr std::size_t kSize = 252;
    tagReq1010(const std::string& fundAcct, const std::string& beginDate, const std::string& endDate, int pageNo);
};

struct tagReq1011 : tagFundReq {
    static constexpr std::size_t kSize = 389;
    tagReq1011(const CustomerBlock& c, int startNo, int rowCount);
};

struct tagReq1012 : tagFundReq {
    static constexpr std::size_t kSize = 238;
    tagReq1012(const std::string& fundType, int queryKind, const std::string& company, const std::string& fundCode,
               int pageNo);
};

struct tagReq1013 : tagFundReq {
    static constexpr std::size_t kSize = 419;
    tagReq1013(const CustomerBlock& c, int startNo, int rowCount);
};

struct tagReq1015 : tagFundReq {
    static constexpr std::size_t kSize = 382;
    tagReq1015(const CustomerBlock& c, const std::string& fundCode);
};

// ---- answers ----

struct tagFundRsp : ManagePkt::tagBankRsp {
    explicit tagFundRsp(std::size_t size) : ManagePkt::tagBankRsp(size) {}
    std::string SerialNo() const { return Field(200, 24); }
    std::string Date() const { return Field(112, 8); }
    std::string Time() const { return Field(120, 8); }
};

struct tagRsp1001 : tagFundRsp {
    static constexpr std::size_t kSize = 241;
    tagRsp1001() : tagFundRsp(kSize) {}
};

struct tagRsp1003 : tagFundRsp {
    static constexpr std::size_t kSize = 389;
    tagRsp1003() : tagFundRsp(kSize) {}
    std::string ChargeMode() const { return Field(236, 1); }
    std::string FundCode() const { return Field(252, 6); }
    std::string FundName() const { return Field(258, 30); }
    std::string Amount() const { return Field(288, 15); }
};

struct tagRsp1004 : tagFundRsp {
    tagRsp1004() : tagFundRsp(232) {}
};
struct tagRsp1005 : tagFundRsp {
    tagRsp1005() : tagFundRsp(224) {}
};
struct tagRsp1006 : tagFundRsp {
    tagRsp1006() : tagFundRsp(260) {}
};
struct tagRsp1007 : tagFundRsp {
    tagRsp1007() : tagFundRsp(248) {}
};
struct tagRsp1008 : tagFundRsp {
    tagRsp1008() : tagFundRsp(262) {}
};

struct tagRsp1015 : tagFundRsp {
    static constexpr std::size_t kSize = 276;
    tagRsp1015() : tagFundRsp(kSize) {}
    std::string CustomerLevel() const { return Field(200, 4); }
    std::string CustomerLevelText() const { return Field(204, 32); }
    std::string FundLevel() const { return Field(236, 4); }
    std::string FundLevelText() const { return Field(240, 32); }
    std::string MatchFlag() const { return Field(272, 4); }
};

// One row of a paged answer: exactly its size in bytes.
struct tagRow {
    std::string raw;
    std::string Field(std::size_t offset, std::size_t width) const;
};

struct tagOrderRow : tagRow {
    static constexpr std::size_t kSize = 529;
    std::string SerialNo() const { return Field(141, 24); }
    std::string FundCode() const { return Field(165, 6); }
    std::string FundName() const { return Field(171, 40); }
    std::string Amount() const { return Field(283, 15); }
    std::string Shares() const { return Field(298, 15); }
    std::string State() const { return Field(353, 20); }
    std::string Kind() const { return Field(373, 30); }
};

struct tagHistoryRow : tagRow {
    static constexpr std::size_t kSize = 435;
    std::string SerialNo() const { return Field(0, 24); }
    std::string FundCode() const { return Field(73, 6); }
    std::string FundName() const { return Field(79, 40); }
    std::string Shares() const { return Field(144, 15); }
    std::string Amount() const { return Field(159, 15); }
    std::string State() const { return Field(204, 20); }
    std::string Date() const { return Field(224, 8); }
    std::string TransactionName() const { return Field(240, 30); }
};

struct tagHoldingRow : tagRow {
    static constexpr std::size_t kSize = 416;
    std::string FundName() const { return Field(156, 40); }
    std::string Available() const { return Field(262, 15); }
    std::string Frozen() const { return Field(277, 15); }
    std::string Dividend() const { return Field(292, 10); }
    std::string NetValue() const { return Field(302, 7); }
    std::string MarketValue() const { return Field(324, 15); }
    std::string FundCode() const { return Field(339, 6); }
    std::string State() const { return Field(375, 20); }
    std::string TotalNetValue() const { return Field(395, 15); }
};

struct tagProductRow : tagRow {
    static constexpr std::size_t kSize = 378;
    std::string FundCode() const { return Field(8, 6); }
    std::string FundName() const { return Field(14, 40); }
    std::string NetValue() const { return Field(54, 7); }
    std::string TotalNetValue() const { return Field(61, 7); }
    std::string RiskLevel() const { return Field(68, 4); }
    std::string State() const { return Field(104, 20); }
    std::string ChargeMode() const { return Field(147, 30); }
    std::string FundType() const { return Field(177, 20); }
    std::string PlanMinimum() const { return Field(197, 15); }
    std::string RedeemMax() const { return Field(332, 16); }
    std::string MinHolding() const { return Field(348, 15); }
    std::string RedeemMin() const { return Field(363, 15); }
    // The purchase minimums [212,332): eight fields of 15 bytes.
    std::string Minimum(std::size_t offset) const { return Field(offset, 15); }
};

struct tagPlanRow : tagRow {
    static constexpr std::size_t kSize = 253;
    std::string AgreementNo() const { return Field(0, 24); }
    std::string FundCode() const { return Field(24, 6); }
    std::string FundName() const { return Field(30, 40); }
    std::string Method() const { return Field(85, 1); }
    std::string FirstAmount() const { return Field(86, 15); }
    std::string NextAmount() const { return Field(101, 15); }
    std::string FirstDate() const { return Field(122, 8); }
    std::string TermKind() const { return Field(130, 1); }
    std::string TermValue() const { return Field(131, 20); }
    std::string FlagPosition() const { return Field(151, 1); }
    std::string Marker() const { return Field(152, 5); }
    std::string SellMode() const { return Field(157, 1); }
    std::string SellValue() const { return Field(158, 5); }
    std::string State() const { return Field(163, 30); }
    std::string Debits() const { return Field(208, 10); }
    std::string Failures() const { return Field(218, 10); }
    std::string Cumulative() const { return Field(228, 15); }
    std::string ConsecutiveFailures() const { return Field(243, 10); }
};

// A paged answer: the prefix and the complete rows of the body.
template <class Row>
struct tagPagedRsp : tagFundRsp {
    tagPagedRsp(std::size_t prefixEnd, std::size_t countOffset, std::size_t countWidth)
        : tagFundRsp(prefixEnd), m_countOffset(countOffset), m_countWidth(countWidth)
    {
    }

    std::vector<Row> rows;
    int declaredCount = 0;

    void SetBody(const std::string& raw) override
    {
        tagFundRsp::SetBody(raw);
        rows.clear();
        const std::size_t prefix = body.size();
        const AnswerRecords n = CountAnswerRecords(Field(m_countOffset, m_countWidth), raw.size(), prefix,
                                                   Row::kSize, "FundsPkt::tagPagedRsp::SetBody");
        declaredCount = n.declared;
        const std::size_t count = n.held;
        rows.resize(count);
        for (std::size_t i = 0; i < count; ++i)
            rows[i].raw = raw.substr(prefix + i * Row::kSize, Row::kSize);
    }

private:
    std::size_t m_countOffset;
    std::size_t m_countWidth;
};

struct tagRsp1009 : tagPagedRsp<tagOrderRow> {
    tagRsp1009() : tagPagedRsp(202, 200, 2) {}
};
struct tagRsp1011 : tagPagedRsp<tagHoldingRow> {
    tagRsp1011() : tagPagedRsp(202, 200, 2) {}
};
struct tagRsp1013 : tagPagedRsp<tagPlanRow> {
    tagRsp1013() : tagPagedRsp(202, 200, 2) {}
};
struct tagRsp1010 : tagPagedRsp<tagHistoryRow> {
    tagRsp1010() : tagPagedRsp(212, 208, 4) {}
    int TotalPages() const;
};
struct tagRsp1012 : tagPagedRsp<tagProductRow> {
    tagRsp1012() : tagPagedRsp(212, 208, 4) {}
    int TotalPages() const;
};

} // namespace FundsPkt
