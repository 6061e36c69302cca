// FinanceMagPkt - the fixed-width request and answer records of the
// wealth-management business (command keys B001, B003 to B015 and B017,
// trade codes "906NNN", business code "0601").
//
// Requests are the 200-byte bank head followed by a blank-filled body.  The
// constructors take the values a page or the handler fills; every field is
// written with FixedWidth::PutField (cut to its width on a character
// boundary, blank-padded).  Offsets below count from the first byte after
// the bank head.  Money is sent as hundredths without a point (the caller
// converts; Hundredths() in WealthAmounts.h).
//
//   key   record      bytes  body fields
//   B001  tagReq1001  998    the sign-up (tagSignUp1001 below)
//   B003  tagReq1003  328    0 product(10) 14 fm account(10) 24 settle(32)
//                            56 settle(32) 88 amount(15) 103 cash/remit(1)
//                            104 dividend(1) 105 maturity(1) 106 force(2)
//   B004  tagReq1004  263    0 holding account(14) 14 order no(4)
//                            18 amount(15) 33 holding field(20) 53 product(10)
//   B005  tagReq1005  459    0 product(10) 10 holding account(14)
//                            24 name(200) 224 held(15) 239 redeem(15)
//                            254 order no(4)
//   B006  tagReq1006  226    0 order serial(14) 14 kind(2) 16 fm account(10)
//   B007  tagReq1007  226    the same body
//   B008  tagReq1008  373    0 page(4) 4 fm account(10) 14 from(8) 22 to(8)
//   B009  tagReq1009  365    0 page 4 fm account 14 settle(125) 139 kind(6)
//   B010  tagReq1010  340    0 page 4 fm account 14 "N" 15 settle(125)
//   B011  tagReq1011  232    0 page 4 customer type(2) 6 "446000"
//   B012  tagReq1012  216    0 product(10) 14 customer type(2)
//   B013  tagReq1013  302    0 old(32) 32 new(32) 64 fm account(10)
//                            74 id type(2) 76 id no(18) 94 login code(8)
//   B014  tagReq1014  339    0 page 4 fm account 14 settle(125)
//   B015  tagReq1015  339    the same body
//   B017  tagReq1017  234    0 page 14 id type(2) 16 id no(18)
// Page numbers are written "%d", left-aligned.
//
// Fixed answers keep a body of their fixed size (head included), blank
// filled: a shorter answer reads blanks where it ends, a longer one is cut.
//   B001 210 ([0,10) the customer's new wealth-management number),
//   B003 255, B004 253, B005 268, B006 222, B007 236, B012 1088, B013 210.
// Field(offset, width) reads the body after the head, trimmed.
//
// Paged answers (tagPagedRsp): after the head, total pages [0,4), a number
// not read [4,8) and the row count [8,12), then rows of a fixed size.
// Rows holds only the complete rows that the body really carries, at most
// the row count; a count that is not plain digits gives none.  TotalPages
// reads its field the same way.  Row sizes: B008 788, B009 646, B010 786,
// B011 669, B014 677, B015 607, B017 290.  Rows are copies; RowField(row,
// offset, width) reads one trimmed.
//
// Threading: plain values used on one thread.
#pragma once

#include "ManagePkt.h"

#include <cstddef>
#include <string>
#include <vector>

namespace FinanceMagPkt {

constexpr const char* kBusinessCode = "0601";

// A request of this business: bank head with "0601", a blank body.
struct tagFmReq : ManagePkt::tagBankReq {
    tagFmReq(const char* tradeCode, std::size_t size);
    // offset counts from the first byte after the head.
    void PutBody(std::size_t offset, std::size_t width, const std::string& text)
    {
        Put(BankHead::kSize + offset, width, text);
    }
    void PutPage(int page) { PutBody(0, 4, std::to_string(page)); }
};

// A fixed answer: a body of `size` bytes (head included).
struct tagFmRsp : ManagePkt::tagBankRsp {
    explicit tagFmRsp(std::size_t size) : tagBankRsp(size) {}
    // offset counts from the first byte after the head.
    std::string BodyField(std::size_t offset, std::size_t width) const
    {
        return tagBankRsp::Field(BankHead::kSize + offset, width);
    }
    std::string Date() const { return tagBankRsp::Field(112, 8); }
    std::string Time() const { return tagBankRsp::Field(120, 8); }
};

// A paged answer with rows of `rowSize` bytes.
struct tagPagedRsp : tagFmRsp {
    static constexpr std::size_t kPrefix = 12;
    tagPagedRsp(std::size_t rowSize) : tagFmRsp(BankHead::kSize + kPrefix), rowSize(rowSize) {}

    std::size_t rowSize;
    std::vector<std::string> rows;
    int declaredCount = 0;

    void SetBody(const std::string& raw) override;
    int TotalPages() const;
};

std::string RowField(const std::string& row, std::size_t offset, std::size_t width);

// The values of a wealth-management sign-up; texts are sent as given (the
// page trims what it trims).  deliveryWay is "PE", "EM" or empty.
struct tagSignUp1001 {
    std::string customerNo, certType, certNo, customerName;
    std::string custValue1, custValue8;
    std::string zip, address, deliveryWay;
    std::string phone, mobile, email, fax;
    std::string partnerBankNo, customerType, managerNo, bankAccount;
};

// B001 body: 0 customer no(10) 10 id type(2) 12 id no(18) 30 name(70)
// 100 blanks(70) 170 value(1) 171 value(8) 179 zip(6) 185 address(200)
// 385 delivery way(2) 387 blanks(200) 587 phone(16) 603 mobile(11)
// 614 e-mail(60) 674 fax(16) 690 partner bank(10) 700 customer type(2)
// 702 twenty "0" 722 manager no(20) 742 "01" 744 "ZD" 746 blanks(20)
// 766 bank account(32)
struct tagReq1001 : tagFmReq {
    static constexpr std::size_t kSize = 998;
    explicit tagReq1001(const tagSignUp1001& v);
};
struct tagRsp1001 : tagFmRsp {
    static constexpr std::size_t kSize = 210;
    tagRsp1001() : tagFmRsp(kSize) {}
    std::string WealthCustomerNo() const { return BodyField(0, 10); }
};

struct tagReq1003 : tagFmReq {
    static constexpr std::size_t kSize = 328;
    tagReq1003(const std::string& product, const std::string& fmAccount, const std::string& settle,
               const std::string& amount, const std::string& cashRemit, const std::string& dividend,
               const std::string& maturity, const std::string& force);
};
struct tagRsp1003 : tagFmRsp {
    static constexpr std::size_t kSize = 255;
    tagRsp1003() : tagFmRsp(kSize) {}
    std::string SerialNo() const { return BodyField(0, 14); }
    std::string AgreementNo() const { return BodyField(14, 14); }
};

struct tagReq1004 : tagFmReq {
    static constexpr std::size_t kSize = 263;
    tagReq1004(const std::string& holdingAccount, const std::string& orderNo, const std::string& amount,
               const std::string& holdingField, const std::string& product);
};
struct tagRsp1004 : tagFmRsp {
    static constexpr std::size_t kSize = 253;
    tagRsp1004() : tagFmRsp(kSize) {}
    std::string SerialNo() const { return BodyField(0, 14); }
    std::string AgreementNo() const { return BodyField(14, 14); }
};

struct tagReq1005 : tagFmReq {
    static constexpr std::size_t kSize = 459;
    tagReq1005(const std::string& product, const std::string& holdingAccount, const std::string& name,
               const std::string& held, const std::string& redeem, const std::string& orderNo);
};
struct tagRsp1005 : tagFmRsp {
    static constexpr std::size_t kSize = 268;
    tagRsp1005() : tagFmRsp(kSize) {}
    std::string SerialNo() const { return BodyField(0, 14); }
};

// B006 and B007: the same body, different trade codes.
struct tagReqCancel : tagFmReq {
    static constexpr std::size_t kSize = 226;
    tagReqCancel(const char* tradeCode, const std::string& serial, const std::string& kind,
                 const std::string& fmAccount);
};
struct tagReq1006 : tagReqCancel {
    tagReq1006(const std::string& serial, const std::string& kind, const std::string& fmAccount)
        : tagReqCancel("906006", serial, kind, fmAccount) {}
};
struct tagReq1007 : tagReqCancel {
    tagReq1007(const std::string& serial, const std::string& kind, const std::string& fmAccount)
        : tagReqCancel("906007", serial, kind, fmAccount) {}
};
struct tagRsp1006 : tagFmRsp {
    static constexpr std::size_t kSize = 222;
    tagRsp1006() : tagFmRsp(kSize) {}
};
struct tagRsp1007 : tagFmRsp {
    static constexpr std::size_t kSize = 236;
    tagRsp1007() : tagFmRsp(kSize) {}
};

struct tagReq1008 : tagFmReq {
    static constexpr std::size_t kSize = 373;
    tagReq1008(int page, const std::string& fmAccount, const std::string& from, const std::string& to);
};
struct tagRsp1008 : tagPagedRsp {
    static constexpr std::size_t kRow = 788;
    tagRsp1008() : tagPagedRsp(kRow) {}
};

struct tagReq1009 : tagFmReq {
    static constexpr std::size_t kSize = 365;
    static constexpr const char* kAddKind = "446030";
    static constexpr const char* kRedeemKind = "446500";
    tagReq1009(int page, const std::string& fmAccount, const std::string& settle, const std::string& kind);
};
struct tagRsp1009 : tagPagedRsp {
    static constexpr std::size_t kRow = 646;
    tagRsp1009() : tagPagedRsp(kRow) {}
};

struct tagReq1010 : tagFmReq {
    static constexpr std::size_t kSize = 340;
    tagReq1010(int page, const std::string& fmAccount, const std::string& settle);
};
struct tagRsp1010 : tagPagedRsp {
    static constexpr std::size_t kRow = 786;
    tagRsp1010() : tagPagedRsp(kRow) {}
};

struct tagReq1011 : tagFmReq {
    static constexpr std::size_t kSize = 232;
    tagReq1011(int page, const std::string& customerType);
};
struct tagRsp1011 : tagPagedRsp {
    static constexpr std::size_t kRow = 669;
    tagRsp1011() : tagPagedRsp(kRow) {}
};

struct tagReq1012 : tagFmReq {
    static constexpr std::size_t kSize = 216;
    tagReq1012(const std::string& product, const std::string& customerType);
};
struct tagRsp1012 : tagFmRsp {
    static constexpr std::size_t kSize = 1088;
    tagRsp1012() : tagFmRsp(kSize) {}
};

struct tagReq1013 : tagFmReq {
    static constexpr std::size_t kSize = 302;
    tagReq1013(const std::string& oldAccount, const std::string& newAccount, const std::string& fmAccount,
               const std::string& idType, const std::string& idNo, const std::string& loginCode);
};
struct tagRsp1013 : tagFmRsp {
    static constexpr std::size_t kSize = 210;
    tagRsp1013() : tagFmRsp(kSize) {}
};

// B014 and B015: the same body, different trade codes.
struct tagReqOrders : tagFmReq {
    static constexpr std::size_t kSize = 339;
    tagReqOrders(const char* tradeCode, int page, const std::string& fmAccount, const std::string& settle);
};
struct tagReq1014 : tagReqOrders {
    tagReq1014(int page, const std::string& fmAccount, const std::string& settle)
        : tagReqOrders("906014", page, fmAccount, settle) {}
};
struct tagReq1015 : tagReqOrders {
    tagReq1015(int page, const std::string& fmAccount, const std::string& settle)
        : tagReqOrders("906015", page, fmAccount, settle) {}
};
struct tagRsp1014 : tagPagedRsp {
    static constexpr std::size_t kRow = 677;
    tagRsp1014() : tagPagedRsp(kRow) {}
};
struct tagRsp1015 : tagPagedRsp {
    static constexpr std::size_t kRow = 607;
    tagRsp1015() : tagPagedRsp(kRow) {}
};

struct tagReq1017 : tagFmReq {
    static constexpr std::size_t kSize = 234;
    tagReq1017(int page, const std::string& idType, const std::string& idNo);
};
struct tagRsp1017 : tagPagedRsp {
    static constexpr std::size_t kRow = 290;
    tagRsp1017() : tagPagedRsp(kRow) {}
};

} // namespace FinanceMagPkt
