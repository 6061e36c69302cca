// ManagePkt - the fixed-width request and answer records of the management
// business (command keys D001, D003, D008, D009; business code "0001").
//
// Every request is the 200-byte bank head (BankHead.h: trade code and
// business code set by the constructor) followed by its fields; every field
// is written with FixedWidth::PutField (cut at a character boundary, blank-
// padded).  Offsets below count from the start of the body, head included.
//
//   tagReq1001  D001 "900008"  244 bytes: 200-211 user id, 212-243 MD5 digest
//                              of the login password (32 hex characters)
//   tagReq1003  D003 "900009"  296 bytes: 200-231 blanks, 232-233 certType,
//                              234-265 certNo, 266-295 blanks
//   tagReq1008  D008 "900025"  232 bytes: 200-209 customerNo, 210-211
//                              certType, 212-231 certNo (first 20 bytes)
//   tagReq1009  D009 "900024"  243 bytes: 200-209 customerNo, 210-241 MD5
//                              digest of the trading password, 242 "1"
//   tagReq1002  D002 "900013"  265 bytes: 200-231 settlement account, 232-261
//                              blanks or (custody) firm code padded to 8 and
//                              the fund account (22), 262-264 currency code
//
// Answers keep a body of their fixed size, blank-filled: a shorter answer
// reads as blanks where it ends, a longer one is cut.  Field(offset, width)
// gives a field trimmed of blanks; ReturnCode (6-11) and ReturnMessage
// (12-111) come from the bank head, trimmed.
//
//   tagRsp1001  527 bytes, the login answer; StoreSession writes its fields
//               into the session values (table in StoreSession); BankNo is
//               156-159, not stored
//   tagRsp1003  the sign-up list: 254-259 postcode, 260-339 address, 340-354
//               email, 368-378 mobile, 379-391 custField5, 394-397 the number
//               of records, from 398 on records of 267 bytes.  The count is
//               read and clamped to the whole records the body really holds
//               by CountAnswerRecords (AnswerCount.h).
//   tagRsp1008  974 bytes: 302 risk level, 404-411 expiry date "%Y%m%d"
//   tagRsp1009  the bank head only
//   tagRsp1002  the balances of one settlement account: 200-231 account,
//               232-235 the number of records, from 236 on records of 19
//               bytes (tagBalanceRecord: 0-2 currency, 3-17 balance in
//               hundredths, 18 "C" cash or "R" remittance); the count is
//               clamped to the whole records the body holds, like 1003's
//
// tagSignUpRecord (267 bytes): 0-3 business code; field 1 account 4-35,
// 2 currency 36-38, 8 39-46, 9 47-116, 10 117-148, 4 149-168, 5 169-170,
// 6 171-202, 3 the "|"-separated list 203-266, and field 7 its item 3
// (counting from 0; empty when the list has fewer items).  Field(n) gives
// field n (1 to 10), trimmed.
//
// Threading: records are plain values used on one thread.
#pragma once

#include "BankHead.h"
#include "TranHandler.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

struct SessionInfo;

namespace ManagePkt {

// The base of the management requests: bank head and fixed-width fields.
struct tagBankReq : tagReq {
    tagBankReq(const char* tradeCode, std::size_t size);

    BankHead head;
    std::string fields;   // the bytes after the head

    BankHead* GetBankHead() override { return &head; }
    void Pack(CTradePacket& packet) override;
    // Offsets count from the start of the body (head included, >= 200).
    void Put(std::size_t offset, std::size_t width, const std::string& text);
    std::string Body() const;
    std::size_t Size() const { return BankHead::kSize + fields.size(); }
};

// The base of the management answers: a body of fixed size.
struct tagBankRsp : tagRsp {
    explicit tagBankRsp(std::size_t size);

    std::string body;
    bool unpacked = false;

    int Unpack(CTradePacket& packet) override;
    // Takes a raw answer body (what Unpack does with the packet's).
    virtual void SetBody(const std::string& raw);
    std::string Field(std::size_t offset, std::size_t width) const;
    std::string ReturnCode() const { return Field(6, 6); }
    std::string ReturnMessage() const { return Field(12, 100); }
};

struct tagReq1001 : tagBankReq {
    static constexpr std::size_t kSize = 244;
    tagReq1001(const std::string& userId, const std::string& passwordDigest);
};

struct tagRsp1001 : tagBankRsp {
    static constexpr std::size_t kSize = 527;
    tagRsp1001() : tagBankRsp(kSize) {}

    std::string BankNo() const { return Field(156, 4); }
    // The raw return message (12-111) as the server wrote it.
    std::string RawReturnMessage() const { return body.substr(12, 100); }
    void StoreSession(SessionInfo& session) const;
};

struct tagReq1003 : tagBankReq {
    static constexpr std::size_t kSize = 296;
    tagReq1003(const std::string& certType, const std::string& certNo);
};

struct tagSignUpRecord {
    static constexpr std::size_t kSize = 267;

    std::string businessCode;
    std::array<std::string, 10> fields;   // fields[n - 1] is field n

    static tagSignUpRecord Parse(const std::string& raw);
    const std::string& Field(int n) const { return fields[static_cast<std::size_t>(n - 1)]; }
};

struct tagRsp1003 : tagBankRsp {
    static constexpr std::size_t kHeadSize = 398;
    tagRsp1003() : tagBankRsp(kHeadSize) {}

    std::vector<tagSignUpRecord> records;
    int declaredCount = 0;

    void SetBody(const std::string& raw) override;
    std::string Postcode() const { return Field(254, 6); }
    std::string Address() const { return Field(260, 80); }
    std::string Email() const { return Field(340, 15); }
    std::string Mobile() const { return Field(368, 11); }
    std::string CustField5() const { return Field(379, 13); }
};

struct tagReq1008 : tagBankReq {
    static constexpr std::size_t kSize = 232;
    tagReq1008(const std::string& customerNo, const std::string& certType, const std::string& certNo);
};

struct tagRsp1008 : tagBankRsp {
    static constexpr std::size_t kSize = 974;
    tagRsp1008() : tagBankRsp(kSize) {}

    std::string RiskLevel() const { return Field(302, 1); }
    std::string ExpiryDate() const { return Field(404, 8); }
};

struct tagReq1009 : tagBankReq {
    static constexpr std::size_t kSize = 243;
    tagReq1009(const std::string& customerNo, const std::string& passwordDigest);
};

struct tagRsp1009 : tagBankRsp {
    tagRsp1009() : tagBankRsp(BankHead::kSize) {}
};

struct tagReq1002 : tagBankReq {
    static constexpr std::size_t kSize = 265;
    // firmAndFundAccount: blank except in a custody query (firm code padded
    // to 8, then the fund account); currencyCode "RMB", "USD" or "HKD".
    tagReq1002(const std::string& account, const std::string& firmAndFundAccount, const std::string& currencyCode);
};

struct tagBalanceRecord {
    static constexpr std::size_t kSize = 19;

    std::string currency;     // currency code
    std::string balance;      // integer hundredths, trimmed
    std::string cashRemit;    // "C" or "R"

    static tagBalanceRecord Parse(const std::string& raw);
};

struct tagRsp1002 : tagBankRsp {
    static constexpr std::size_t kHeadSize = 236;
    tagRsp1002() : tagBankRsp(kHeadSize) {}

    std::vector<tagBalanceRecord> records;
    int declaredCount = 0;

    void SetBody(const std::string& raw) override;
    std::string Account() const { return Field(200, 32); }
};

// Item `index` (from 0) of a "|"-separated list; empty when it has fewer.
std::string ListItem(const std::string& list, std::size_t index);

} // namespace ManagePkt
