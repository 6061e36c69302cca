// ManageRecords - the management records that the account-management pages
// send besides those of the login (ManagePkt.h): customer-information change
// D004, risk questionnaire D006 and password change D020.  Same conventions
// as ManagePkt.h: the 200-byte bank head with the trade code and business
// code "0001", then fixed-width fields (offsets below count from the start of
// the body, head included), each cut at a character boundary and
// blank-padded.
//
//   tagReq1004  D004 "900010"  391 bytes: 200-201 certificate type, 202-233
//               certificate number, 234-293 address, 294-299 zip code,
//               300-319 phone, 320-330 mobile, 331-360 e-mail, 361-390 blanks
//   tagRsp1004  230 bytes (head and 30 body bytes nobody reads)
//   tagReq1006  D006 "900021"  412 bytes: 200-209 customer number, 210-211
//               certificate type, 212-231 certificate number (first 20
//               bytes), 232-301 customer name, 302-401 the answer text,
//               402-411 blanks
//   tagRsp1006  860 bytes: 302 the risk level character
//   tagReq1020  D020 "900027"  275 bytes: 200-209 customer number, 210 kind
//               ("0" login password, "1" trading password), 211-242 MD5
//               digest of the old password, 243-274 of the new one
//   tagRsp1020  the bank head only
//   tagReq1021  D021 "900043"  208 bytes: 200-207 customer-manager number
//               (trimmed)
//   tagRsp1021  242 bytes: 200-207 not read, 208-221 the manager's branch
//               code, 222-241 the manager's name
//
// The D008 answer (tagRsp1008) adds, beside the level and expiry that the
// login reads: AssessedAt 440-453 ("%Y%m%d%H%M%S"), Rating 454-473 and
// Explanation 474-973.
//
// Threading: plain values used on one thread.
#pragma once

#include "ManagePkt.h"

#include <string>

namespace ManagePkt {

struct tagReq1004 : tagBankReq {
    static constexpr std::size_t kSize = 391;
    struct Contact {
        std::string address;
        std::string zipCode;
        std::string phone;
        std::string mobile;
        std::string email;
    };
    tagReq1004(const std::string& certType, const std::string& certNo, const Contact& contact);
};

struct tagRsp1004 : tagBankRsp {
    static constexpr std::size_t kSize = 230;
    tagRsp1004() : tagBankRsp(kSize) {}
};

struct tagReq1006 : tagBankReq {
    static constexpr std::size_t kSize = 412;
    tagReq1006(const std::string& customerNo, const std::string& certType, const std::string& certNo,
               const std::string& customerName, const std::string& answers);
};

struct tagRsp1006 : tagBankRsp {
    static constexpr std::size_t kSize = 860;
    tagRsp1006() : tagBankRsp(kSize) {}
    std::string RiskLevel() const { return Field(302, 1); }
};

struct tagReq1020 : tagBankReq {
    static constexpr std::size_t kSize = 275;
    // kind: '0' login password, '1' trading password; digests of 32 hex characters.
    tagReq1020(const std::string& customerNo, char kind, const std::string& oldDigest, const std::string& newDigest);
};

struct tagRsp1020 : tagBankRsp {
    tagRsp1020() : tagBankRsp(BankHead::kSize) {}
};

struct tagReq1021 : tagBankReq {
    static constexpr std::size_t kSize = 208;
    explicit tagReq1021(const std::string& managerNo);
};

struct tagRsp1021 : tagBankRsp {
    static constexpr std::size_t kSize = 242;
    tagRsp1021() : tagBankRsp(kSize) {}
    std::string BranchCode() const { return Field(208, 14); }
    std::string ManagerName() const { return Field(222, 20); }
};

// The fields of a D008 answer that the result page shows.
inline std::string AssessedAt(const tagRsp1008& rsp) { return rsp.Field(440, 14); }
inline std::string Rating(const tagRsp1008& rsp) { return rsp.Field(454, 20); }
inline std::string Explanation(const tagRsp1008& rsp) { return rsp.Field(474, 500); }

} // namespace ManagePkt
