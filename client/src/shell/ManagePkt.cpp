/*
 * Builds the fixed-layout bank requests and parses their answers. A request is a BankHead followed
 * by a blank-filled field area, written at offsets counted from the start of the whole body. An
 * answer copies the raw body into a blank buffer of fixed size and reads trimmed fields from it.
 * The D002 and D003 answers also parse their repeated records, and ListItem splits '|'-separated
 * text for the login message and the sign-up records.
 */
#include "ManagePkt.h"

#include "AnswerCount.h"
#include "CTradePacket.h"
#include "FixedWidth.h"
#include "SessionInfo.h"

#include <algorithm>

namespace ManagePkt {

using FixedWidth::FieldText;

// Skips index bars: in "a|b|c", index 1 starts after the first bar and ends at the second, giving
// "b"; index 3 finds too few bars and gives empty.
std::string ListItem(const std::string& list, std::size_t index)
{
    std::size_t start = 0;
    for (std::size_t i = 0; i < index; ++i) {
        const std::size_t bar = list.find('|', start);
        if (bar == std::string::npos)
            return std::string();
        start = bar + 1;
    }
    const std::size_t end = list.find('|', start);
    // The item is trimmed of blanks through FieldText with an unbounded width.
    return FieldText(list.substr(start, end == std::string::npos ? std::string::npos : end - start), 0,
                     std::string::npos);
}

// ---------------------------------------------------------------- requests

tagBankReq::tagBankReq(const char* tradeCode, std::size_t size)
    : fields(size > BankHead::kSize ? size - BankHead::kSize : 0, ' ')
{
    head.SetTradeCode(tradeCode);
    // Every request carries business code 0001 in its head.
    head.SetBusinessCode("0001");
}

void tagBankReq::Put(std::size_t offset, std::size_t width, const std::string& text)
{
    // Offsets count from the start of the whole body, head included; an offset inside the head is
    // ignored, so only the field area can be written.
    if (offset < BankHead::kSize)
        return;
    FixedWidth::PutField(fields, offset - BankHead::kSize, width, text);
}

std::string tagBankReq::Body() const
{
    // head.data is taken as exactly kSize bytes rather than as a terminated string.
    return std::string(head.data, BankHead::kSize) + fields;
}

void tagBankReq::Pack(CTradePacket& packet)
{
    const std::string body = Body();
    packet.SetBody(body.data(), static_cast<unsigned int>(body.size()));
}

tagReq1001::tagReq1001(const std::string& userId, const std::string& passwordDigest) : tagBankReq("900008", kSize)
{
    Put(200, 12, userId);
    // The 32-byte digest field directly follows the 12-byte user id (200 + 12).
    Put(212, 32, passwordDigest);
}

tagReq1003::tagReq1003(const std::string& certType, const std::string& certNo) : tagBankReq("900009", kSize)
{
    Put(232, 2, certType);
    Put(234, 32, certNo);
}

tagReq1002::tagReq1002(const std::string& account, const std::string& firmAndFundAccount,
                       const std::string& currencyCode)
    : tagBankReq("900013", kSize)
{
    Put(200, 32, account);
    Put(232, 30, firmAndFundAccount);
    Put(262, 3, currencyCode);
}

tagReq1008::tagReq1008(const std::string& customerNo, const std::string& certType, const std::string& certNo)
    : tagBankReq("900025", kSize)
{
    Put(200, 10, customerNo);
    Put(210, 2, certType);
    Put(212, 20, certNo);
}

tagReq1009::tagReq1009(const std::string& customerNo, const std::string& passwordDigest)
    : tagBankReq("900024", kSize)
{
    Put(200, 10, customerNo);
    Put(210, 32, passwordDigest);
    // A fixed one-byte value sent with every such request.
    Put(242, 1, "1");
}

// ----------------------------------------------------------------- answers

tagBankRsp::tagBankRsp(std::size_t size) : body(size, ' ')
{
}

int tagBankRsp::Unpack(CTradePacket& packet)
{
    // Always reports success; a short or long body is absorbed by SetBody.
    SetBody(packet.GetBody());
    return 0;
}

void tagBankRsp::SetBody(const std::string& raw)
{
    unpacked = true;
    // Copies at most the fixed size: a short raw body leaves the tail blank, and a longer one is
    // cut here, though the record answers still slice their records from raw.
    body.replace(0, std::min(raw.size(), body.size()), raw, 0, std::min(raw.size(), body.size()));
}

std::string tagBankRsp::Field(std::size_t offset, std::size_t width) const
{
    return FieldText(body, offset, width);
}

void tagRsp1001::StoreSession(SessionInfo& s) const
{
    s.branchCode = Field(160, 8);
    s.certType = Field(200, 2);
    s.certNo = Field(202, 32);
    s.userId = Field(234, 12);
    s.customerName = Field(246, 20);
    s.custField1 = Field(266, 1);
    s.phone = Field(267, 13);
    s.custField2 = Field(280, 8);
    s.customerNo = Field(288, 10);
    s.customerType = Field(298, 2);
    s.bankAccount = Field(300, 32);
    s.address = Field(332, 80);
    s.postcode = Field(412, 6);
    s.mobile = Field(426, 11);
    s.custField3 = Field(437, 8);
    s.mgmtAccount = Field(445, 14);
    s.enabledBusinesses = Field(459, 60);
    s.custField4 = Field(519, 8);
}

tagSignUpRecord tagSignUpRecord::Parse(const std::string& raw)
{
    // A short slice is padded with blanks so that every fixed offset reads within range.
    std::string r = raw.substr(0, kSize);
    r.resize(kSize, ' ');
    tagSignUpRecord rec;
    rec.businessCode = FieldText(r, 0, 4);
    rec.fields[0] = FieldText(r, 4, 32);
    rec.fields[1] = FieldText(r, 36, 3);
    // The fields are not stored in offset order: index 2 is a 64-byte '|' list, and index 6 is its
    // item 3.
    rec.fields[2] = FieldText(r, 203, 64);
    rec.fields[3] = FieldText(r, 149, 20);
    rec.fields[4] = FieldText(r, 169, 2);
    rec.fields[5] = FieldText(r, 171, 32);
    rec.fields[6] = ListItem(rec.fields[2], 3);
    rec.fields[7] = FieldText(r, 39, 8);
    rec.fields[8] = FieldText(r, 47, 70);
    rec.fields[9] = FieldText(r, 117, 32);
    return rec;
}

void tagRsp1003::SetBody(const std::string& raw)
{
    tagBankRsp::SetBody(raw);
    records.clear();
    // The declared count comes from the 4-byte field at 394; held is the number of records parsed
    // from raw after kHeadSize.
    const AnswerRecords n = CountAnswerRecords(Field(394, 4), raw.size(), kHeadSize, tagSignUpRecord::kSize,
                                               "ManagePkt::tagRsp1003::SetBody");
    declaredCount = n.declared;
    const std::size_t count = n.held;
    records.reserve(count);
    // Records are sliced from raw rather than body, since body is limited to its constructed size.
    for (std::size_t i = 0; i < count; ++i)
        records.push_back(tagSignUpRecord::Parse(raw.substr(kHeadSize + i * tagSignUpRecord::kSize,
                                                            tagSignUpRecord::kSize)));
}

tagBalanceRecord tagBalanceRecord::Parse(const std::string& raw)
{
    tagBalanceRecord rec;
    // Each record is 19 bytes: currency 3, balance 15, cash/remittance flag 1.
    rec.currency = FieldText(raw, 0, 3);
    rec.balance = FieldText(raw, 3, 15);
    rec.cashRemit = FieldText(raw, 18, 1);
    return rec;
}

void tagRsp1002::SetBody(const std::string& raw)
{
    tagBankRsp::SetBody(raw);
    records.clear();
    // Same scheme as the D003 answer, with the count at offset 232 and 19-byte records.
    const AnswerRecords n = CountAnswerRecords(Field(232, 4), raw.size(), kHeadSize, tagBalanceRecord::kSize,
                                               "ManagePkt::tagRsp1002::SetBody");
    declaredCount = n.declared;
    const std::size_t count = n.held;
    records.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        records.push_back(tagBalanceRecord::Parse(raw.substr(kHeadSize + i * tagBalanceRecord::kSize,
                                                             tagBalanceRecord::kSize)));
}

} // namespace ManagePkt
