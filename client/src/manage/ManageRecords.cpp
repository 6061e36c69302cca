/*
 * Constructors of the D004, D006, D020 and D021 requests. The base sets the trade code and size,
 * then each Put writes one value into its fixed-width slot.
 */
#include "ManageRecords.h"

#include "FixedWidth.h"

namespace ManagePkt {

tagReq1004::tagReq1004(const std::string& certType, const std::string& certNo, const Contact& contact)
    : tagBankReq("900010", kSize)
{
    Put(200, 2, certType);
    Put(202, 32, certNo);
    Put(234, 60, contact.address);
    Put(294, 6, contact.zipCode);
    Put(300, 20, contact.phone);
    Put(320, 11, contact.mobile);
    Put(331, 30, contact.email);
}

tagReq1006::tagReq1006(const std::string& customerNo, const std::string& certType, const std::string& certNo,
                       const std::string& customerName, const std::string& answers)
    : tagBankReq("900021", kSize)
{
    Put(200, 10, customerNo);
    Put(210, 2, certType);
    // Only 20 bytes of the certificate number fit here, against 32 in D004.
    Put(212, 20, certNo);
    Put(232, 70, customerName);
    Put(302, 100, answers);
}

tagReq1020::tagReq1020(const std::string& customerNo, char kind, const std::string& oldDigest,
                       const std::string& newDigest)
    : tagBankReq("900027", kSize)
{
    Put(200, 10, customerNo);
    // The kind character becomes a one-byte string for Put.
    Put(210, 1, std::string(1, kind));
    Put(211, 32, oldDigest);
    Put(243, 32, newDigest);
}

tagReq1021::tagReq1021(const std::string& managerNo) : tagBankReq("900043", kSize)
{
    // FieldText is applied over the whole number before it goes into the 8-byte slot.
    Put(200, 8, FixedWidth::FieldText(managerNo, 0, managerNo.size()));
}

} // namespace ManagePkt
