/*
 * Builds the custody requests by writing fields at fixed offsets after the 200-byte bank head. It
 * decodes custody answers into a fixed body plus, for the paged answers, rows read straight from
 * the raw text. Each paged SetBody first lets the base keep the fixed part and record
 * completeness. It then reads the row count from that fixed part and cuts rows from raw at a fixed
 * stride.
 */
#include "DepositeMagPkt.h"

#include "AnswerCount.h"
#include "FixedWidth.h"

#include <algorithm>
#include <cstring>

namespace DepositeMagPkt {

tagCustodyReq::tagCustodyReq(const char* tradeCode, std::size_t size) : tagBankReq(tradeCode, size)
{
    head.SetBusinessCode("0802");
}

tagCustodyReq::~tagCustodyReq()
{
    // The writes go through a volatile pointer so that blanking the fields, fund password
    // included, is not dropped as dead stores before the memory is freed.
    volatile char* p = fields.data();
    for (std::size_t i = 0; i < fields.size(); ++i)
        p[i] = ' ';
}

tagReq1001::tagReq1001(const tagSignUp1001& v) : tagCustodyReq("908001", kSize)
{
    Set(0, 32, v.bankAccount);
    Set(32, 70, v.customerName);
    Set(102, 2, v.certType);
    Set(104, 32, v.certNo);
    Set(136, 6, v.zip);
    Set(142, 128, v.address);
    Set(270, 60, v.email);
    Set(330, 16, v.phone);
    Set(346, 11, v.mobile);
    Set(357, 16, v.fax);
    Set(373, 8, v.firmCode);
    Set(381, 22, v.fundAccount);
    Set(403, 16, v.fundPassword);
    Set(419, 3, "RMB");
    Set(422, 2, v.customerType);
    Set(424, 10, v.loginCode);
    Set(434, 40, v.remark);
    // The last field ends at 474 + 8 = 482 after the head, and 200 + 482 = 682 = kSize.
    Set(474, 8, v.managerNo);
}

tagReq1002::tagReq1002(const tagCancel1002& v) : tagCustodyReq("908002", kSize)
{
    Set(0, 8, v.firmCode);
    Set(8, 22, v.fundAccount);
    Set(30, 70, v.customerName);
    Set(100, 2, v.certType);
    Set(102, 32, v.certNo);
    Set(134, 32, v.bankAccount);
    Set(166, 3, v.currency);
    Set(169, 40, v.remark);
}

tagReq1009::tagReq1009() : tagCustodyReq("908009", kSize)
{
    // The body's first 8 bytes copy the head's field [148,156); 200 + 8 = 208 = kSize.
    Set(0, 8, head.Field(148, 8));
}

void tagCustodyRsp::SetBody(const std::string& raw)
{
    // The raw length is compared with the body, which already has the answer's fixed length.
    m_complete = raw.size() >= body.size();
    tagBankRsp::SetBody(raw);
}

std::string tagRsp1006::Balance(int k) const
{
    if (k < 0 || k > 8)
        return std::string();
    // k = 8 reads [460, 475), ending exactly at the end of the 475-byte body.
    return body.substr(340 + 15 * static_cast<std::size_t>(k), 15);
}

namespace {

// The field [offset, offset + width) of a row, blanks trimmed at both ends.
std::string RowField(const char* row, std::size_t offset, std::size_t width)
{
    const char* first = row + offset;
    const char* last = first + width;
    while (first < last && *first == ' ')
        ++first;
    while (last > first && last[-1] == ' ')
        --last;
    return std::string(first, last);
}

} // namespace

tagDetailRow tagDetailRow::Parse(const char* raw)
{
    tagDetailRow row;
    row.bankAccount = RowField(raw, 0, 32);
    row.currency = RowField(raw, 32, 3);
    // The amount stays untrimmed at its full 15 bytes for CustodyAmountText; the 20 bytes after
    // the type are never read.
    row.amount.assign(raw + 35, 15);
    row.date = RowField(raw, 50, 8);
    row.type = RowField(raw, 58, 20);
    return row;
}

void tagRsp1008::SetBody(const std::string& raw)
{
    tagCustodyRsp::SetBody(raw);
    // Cleared so that a reused answer keeps no rows from an earlier body.
    rows.clear();
    // The count is read from the fixed body but the rows from raw, since body is cut to 303 bytes;
    // row i starts at 303 + 98i, so row 2 starts at 499.
    const AnswerRecords n = CountAnswerRecords(std::string_view(body).substr(301, 2), raw.size(), kFixedSize,
                                               tagDetailRow::kSize, "DepositeMagPkt::tagRsp1008");
    m_declared = n.declared;
    const std::size_t count = n.held;
    rows.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        rows.push_back(tagDetailRow::Parse(raw.data() + kFixedSize + i * tagDetailRow::kSize));
}

void tagRsp1009::SetBody(const std::string& raw)
{
    tagCustodyRsp::SetBody(raw);
    firms.clear();
    const AnswerRecords n = CountAnswerRecords(std::string_view(body).substr(200, 4), raw.size(), kFixedSize,
                                               tagFirm::kSize, "DepositeMagPkt::tagRsp1009");
    m_declared = n.declared;
    const std::size_t count = n.held;
    firms.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const char* row = raw.data() + kFixedSize + i * tagFirm::kSize;
        // Each 128-byte row gives a trimmed code from bytes 0 to 8 and a trimmed name from bytes 8
        // to 128.
        firms.push_back({RowField(row, 0, 8), RowField(row, 8, 120)});
    }
}

} // namespace DepositeMagPkt
