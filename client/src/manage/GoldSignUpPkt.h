// GoldSignUpPkt - the records of the gold sign-up, which go to the bank on
// the gold transaction handler (business code "1101"): the customer-level
// query E012, the account-opening fee query E011 and the sign-up E010.
// Same conventions as ManagePkt.h: the 200-byte bank head with the trade
// code, then fixed-width fields (offsets below count from the start of the
// body, head included), each cut at a character boundary and blank-padded.
//
//   tagReq1012  E012 "911007"  216 bytes: 200-213 the manager's branch code,
//               214-215 "3"
//   tagRsp1012  200-203 the row count, then rows of 31 bytes (0 level code,
//               1-30 level name).  The count is clamped to the whole rows
//               the body holds; a count that is not digits gives none.
//   tagReq1011  E011 "911006"  215 bytes: 200-213 branch code, 214 the level
//               code
//   tagRsp1011  215 bytes: 200-214 the fee in hundredths
//   tagReq1010  E010 "911001"  542 bytes (SignUp below): 200 bank account
//               (32), 232 trading password (32), 264 trading code (10), 274
//               mobile (11), 285 address (60), 345 ID type (2), 347 ID number
//               (32), 379 zip code (6), 385 phone (20), 405 e-mail (30), 435
//               manager number (8), 443 "110000", 449 customer name (31), 480
//               level code (1), 481 fund password (32), 513 branch number
//               (14), 527 fee in hundredths (15)
//   tagRsp1010  234 bytes: 200-215 serial number, 216-225 the gold trading
//               code the bank gave, 226-233 the opening date (yyyymmdd);
//               112-119 and 120-127 the head's date and time
//
// Threading: plain values used on one thread.
#pragma once

#include "ManagePkt.h"

#include <string>
#include <vector>

namespace GoldSignUpPkt {

constexpr const char* kBusinessCode = "1101";

struct tagGoldReq : ManagePkt::tagBankReq {
    tagGoldReq(const char* tradeCode, std::size_t size);
};

struct tagReq1012 : tagGoldReq {
    static constexpr std::size_t kSize = 216;
    explicit tagReq1012(const std::string& branchCode);
};

struct tagLevel {
    std::string code;
    std::string name;
};

struct tagRsp1012 : ManagePkt::tagBankRsp {
    static constexpr std::size_t kHeadSize = 204;
    static constexpr std::size_t kRowSize = 31;
    tagRsp1012() : tagBankRsp(kHeadSize) {}

    std::vector<tagLevel> levels;
    int declaredCount = 0;

    void SetBody(const std::string& raw) override;
};

struct tagReq1011 : tagGoldReq {
    static constexpr std::size_t kSize = 215;
    tagReq1011(const std::string& branchCode, const std::string& levelCode);
};

struct tagRsp1011 : ManagePkt::tagBankRsp {
    static constexpr std::size_t kSize = 215;
    tagRsp1011() : tagBankRsp(kSize) {}
    std::string Fee() const { return Field(200, 15); }
};

struct tagReq1010 : tagGoldReq {
    static constexpr std::size_t kSize = 542;
    struct SignUp {
        std::string bankAccount;
        std::string tradingPassword;
        std::string tradingCode;
        std::string mobile;
        std::string address;
        std::string idType;
        std::string idNo;
        std::string zipCode;
        std::string phone;
        std::string email;
        std::string managerNo;
        std::string customerName;
        std::string levelCode;
        std::string fundPassword;
        std::string branchNo;
        std::string feeHundredths;
    };
    explicit tagReq1010(const SignUp& s);
};

struct tagRsp1010 : ManagePkt::tagBankRsp {
    static constexpr std::size_t kSize = 234;
    tagRsp1010() : tagBankRsp(kSize) {}
    std::string SerialNo() const { return Field(200, 16); }
    std::string TradingCode() const { return Field(216, 10); }
    std::string OpenDate() const { return Field(226, 8); }
    std::string Date() const { return Field(112, 8); }
    std::string Time() const { return Field(120, 8); }
};

} // namespace GoldSignUpPkt
