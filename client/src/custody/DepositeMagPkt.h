// DepositeMagPkt - the fixed-width request and answer records of the custody
// business (business code "0802", trade codes 9080NN).
//
// Every request is the 200-byte bank head followed by its fields, written
// with FixedWidth::PutField (cut at a character boundary, blank-padded);
// offsets below count from the end of the head.  The request path puts the
// first custody account's head code into head [160,168) (CustodyAccounts.h).
//
//   tagReq1001 C001 "908001" 682 bytes  custody sign-up (tagSignUp1001):
//       0 bank account 32, 32 customer name 70, 102 ID type 2, 104 ID
//       number 32, 136 zip code 6, 142 address 128, 270 e-mail 60, 286
//       phone 16, 346 mobile 11, 357 fax 16, 373 firm code 8, 381 fund
//       account 22, 403 fund password 16, 419 "RMB", 422 customer type 2,
//       424 login code 10, 434 remark 40, 474 manager number 8
//   tagReq1002 C002 "908002" 409 bytes  sign-up cancellation:
//       0 firm code 8, 8 fund account 22, 30 customer name 70, 100 ID type
//       2, 102 ID number 32, 134 bank account 32, 166 currency 3, 169
//       remark 40
//   tagReq1009 C009 "908009" 208 bytes  the firms a customer can sign with:
//       0 today's date 8, the bank head's second date [148,156)
//   tagReq1003 C003 "908003" 459 bytes  signed bank-account change:
//       0 firm code 8, 8 fund account 22, 30 fund password 16, 46 customer
//       name 70, 116 ID type 2, 118 ID number 32, 150 old bank account 32,
//       182 new bank account 32, 214 currency 3, 217 customer type 2,
//       219 remark 40
//   tagReq1004 C004 "908004" 282 bytes  bank to securities:
//       0 bank account 32, 32 firm code 8, 40 fund account 22, 62 customer
//       type 2, 64 currency 3, 67 amount in hundredths 15
//   tagReq1005 C005 "908005" 310 bytes  securities to bank:
//       0 bank account 32, 32 firm code 8, 40 fund account 22, 62 fund
//       password 16, 78 customer type 2, 80 currency 3, 83 amount 15,
//       98 appointment number 12
//   tagReq1006 C006 "908006" 248 bytes  securities balance:
//       0 firm code 8, 8 fund account 22, 30 fund password 16, 46 customer
//       type 2
//   tagReq1007 C007 "908007" 262 bytes  bank balance:
//       0 bank account 32, 32 firm code 8, 40 fund account 22
//   tagReq1008 C008 "908008" 248 bytes  transfer details:
//       0 firm code 8, 8 fund account 22, 30 start date 8, 38 end date 8,
//       46 page index 2 ("%d" of page number - 1)
// A fund account longer than the 22 bytes of its field is cut to them.
// Requests that carry a fund password overwrite their copy of it when they
// are destroyed (Wipe), so it does not stay behind in freed memory.
//
// Answers keep a body of their fixed size, blank-filled: an answer shorter
// than its size reads as blanks where it ends (Complete() tells whether the
// whole fixed part arrived), a longer one is cut.  Fields are trimmed.
//   tagRsp1001 521, tagRsp1002 240: the head only is read
//   tagRsp1009 204 + 128 per row: 200 row count 4, from 204 rows of 128:
//       0 firm code 8, 8 firm name 120.  The count is clamped to the whole
//       rows the body really holds; a count that is not digits gives none.
//   tagRsp1003 364, tagRsp1004 / tagRsp1005 440: the head only is read
//   tagRsp1006 475: 200 query date 8, 208 bank account 32, 240 customer
//       name 70, 318 fund account 22, 340 + 15k nine balances (k 0..8:
//       RMB available, withdrawable, managed; USD ...; HKD ...)
//   tagRsp1007 347: 200 bank account 32, 232 customer name 70, 310 fund
//       account 22, 332 balance 15
//   tagRsp1008 303 + 98 per row: 300 last-page flag ("Y": no further page),
//       301 row count 2, from 303 rows of 98: 0 bank account 32, 32
//       currency 3, 35 amount 15, 50 date 8, 58 type 20.  The count is
//       clamped to the whole rows the body really holds; a count that is not
//       digits gives no rows.
//
// Threading: records are plain values used on one thread.
#pragma once

#include "ManagePkt.h"

#include <string>
#include <vector>

namespace DepositeMagPkt {

// The base of the custody requests.
struct tagCustodyReq : ManagePkt::tagBankReq {
    tagCustodyReq(const char* tradeCode, std::size_t size);
    ~tagCustodyReq() override;
    // Field writer with offsets after the head.
    void Set(std::size_t offset, std::size_t width, const std::string& text) { Put(200 + offset, width, text); }
};

// The values of a custody sign-up, sent as given (the page trims what it
// trims).
struct tagSignUp1001 {
    std::string bankAccount, customerName, certType, certNo;
    std::string zip, address, email, phone, mobile, fax;
    std::string firmCode, fundAccount, fundPassword;
    std::string customerType, loginCode, remark, managerNo;
};

struct tagReq1001 : tagCustodyReq {
    static constexpr std::size_t kSize = 682;
    explicit tagReq1001(const tagSignUp1001& v);
};

// The values of a sign-up cancellation.
struct tagCancel1002 {
    std::string firmCode, fundAccount, customerName, certType, certNo, bankAccount, currency, remark;
};

struct tagReq1002 : tagCustodyReq {
    static constexpr std::size_t kSize = 409;
    explicit tagReq1002(const tagCancel1002& v);
};

struct tagReq1009 : tagCustodyReq {
    static constexpr std::size_t kSize = 208;
    tagReq1009();
};

struct tagReq1003 : tagCustodyReq {
    static constexpr std::size_t kSize = 459;
    tagReq1003() : tagCustodyReq("908003", kSize) {}
};
struct tagReq1004 : tagCustodyReq {
    static constexpr std::size_t kSize = 282;
    tagReq1004() : tagCustodyReq("908004", kSize) {}
};
struct tagReq1005 : tagCustodyReq {
    static constexpr std::size_t kSize = 310;
    tagReq1005() : tagCustodyReq("908005", kSize) {}
};
struct tagReq1006 : tagCustodyReq {
    static constexpr std::size_t kSize = 248;
    tagReq1006() : tagCustodyReq("908006", kSize) {}
};
struct tagReq1007 : tagCustodyReq {
    static constexpr std::size_t kSize = 262;
    tagReq1007() : tagCustodyReq("908007", kSize) {}
};
struct tagReq1008 : tagCustodyReq {
    static constexpr std::size_t kSize = 248;
    tagReq1008() : tagCustodyReq("908008", kSize) {}
};

// The base of the custody answers of fixed size.
struct tagCustodyRsp : ManagePkt::tagBankRsp {
    explicit tagCustodyRsp(std::size_t size) : tagBankRsp(size) {}
    void SetBody(const std::string& raw) override;
    bool Complete() const { return m_complete; }

protected:
    bool m_complete = false;
};

struct tagRsp1001 : tagCustodyRsp {
    static constexpr std::size_t kSize = 521;
    tagRsp1001() : tagCustodyRsp(kSize) {}
};
struct tagRsp1002 : tagCustodyRsp {
    static constexpr std::size_t kSize = 240;
    tagRsp1002() : tagCustodyRsp(kSize) {}
};

struct tagFirm {
    static constexpr std::size_t kSize = 128;
    std::string code;
    std::string name;
};

struct tagRsp1009 : tagCustodyRsp {
    static constexpr std::size_t kFixedSize = 204;
    tagRsp1009() : tagCustodyRsp(kFixedSize) {}
    void SetBody(const std::string& raw) override;

    int DeclaredCount() const { return m_declared; }
    std::vector<tagFirm> firms;

private:
    int m_declared = 0;
};

struct tagRsp1003 : tagCustodyRsp {
    static constexpr std::size_t kSize = 364;
    tagRsp1003() : tagCustodyRsp(kSize) {}
};
struct tagRsp1004 : tagCustodyRsp {
    static constexpr std::size_t kSize = 440;
    tagRsp1004() : tagCustodyRsp(kSize) {}
};
struct tagRsp1005 : tagCustodyRsp {
    static constexpr std::size_t kSize = 440;
    tagRsp1005() : tagCustodyRsp(kSize) {}
};

struct tagRsp1006 : tagCustodyRsp {
    static constexpr std::size_t kSize = 475;
    tagRsp1006() : tagCustodyRsp(kSize) {}
    std::string QueryDate() const { return Field(200, 8); }
    std::string BankAccount() const { return Field(208, 32); }
    std::string CustomerName() const { return Field(240, 70); }
    std::string FundAccount() const { return Field(318, 22); }
    // Balance k (0..8) as its raw 15-byte field.
    std::string Balance(int k) const;
};

struct tagRsp1007 : tagCustodyRsp {
    static constexpr std::size_t kSize = 347;
    tagRsp1007() : tagCustodyRsp(kSize) {}
    std::string BankAccount() const { return Field(200, 32); }
    std::string CustomerName() const { return Field(232, 70); }
    std::string FundAccount() const { return Field(310, 22); }
    std::string Balance() const { return body.substr(332, 15); }
};

struct tagDetailRow {
    static constexpr std::size_t kSize = 98;
    std::string bankAccount;
    std::string currency;
    std::string amount;   // raw 15-byte field in hundredths
    std::string date;
    std::string type;
    static tagDetailRow Parse(const char* raw);
};

struct tagRsp1008 : tagCustodyRsp {
    static constexpr std::size_t kFixedSize = 303;
    tagRsp1008() : tagCustodyRsp(kFixedSize) {}
    void SetBody(const std::string& raw) override;

    bool IsLastPage() const { return body[300] == 'Y'; }
    int DeclaredCount() const { return m_declared; }
    std::vector<tagDetailRow> rows;

private:
    int m_declared = 0;
};

} // namespace DepositeMagPkt
