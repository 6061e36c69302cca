#include "DepositeMagPkt.h"

#include "FixedWidth.h"
#include "Logger.h"

#include <algorithm>
#include <cstring>

namespace DepositeMagPkt {

tagCustodyReq::tagCustodyReq(const char* tradeCode, std::size_t size) : tagBankReq(tradeCode, size)
{
    head.SetBusinessCode("0802");
}

tagCustodyReq::~tagCustodyReq()
{
    volatile char* p = fields.data();
    for (std::size_t i = 0; i < fields.size(); ++i)
        p[i] = ' ';
}

void tagCustodyRsp::SetBody(const std::string& raw)
{
    m_complete = raw.size() >= body.size();
    tagBankRsp::SetBody(raw);
}

std::string tagRsp1006::Balance(int k) const
{
    if (k < 0 || k > 8)
        return std::string();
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
    row.amount.assign(raw + 35, 15);
    row.date = RowField(raw, 50, 8);
    row.type = RowField(raw, 58, 20);
    return row;
}

void tagRsp1008::SetBody(const std::string& raw)
{
    tagCustodyRsp::SetBody(raw);
    rows.clear();
    m_declared = FixedWidth::ParseCount(body.substr(301, 2));
    const std::size_t available = raw.size() > kFixedSize ? (raw.size() - kFixedSize) / tagDetailRow::kSize : 0;
    const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(m_declared), available);
    if (count < static_cast<std::size_t>(m_declared))
        CSingleton<CLogger>::Instance()->Log("DepositeMagPkt::tagRsp1008", __LINE__, E_WARNING, 0,
                                             "C008 answer declares %d rows, holds %d", m_declared,
                                             static_cast<int>(count));
    rows.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        rows.push_back(tagDetailRow::Parse(raw.data() + kFixedSize + i * tagDetailRow::kSize));
}

} // namespace DepositeMagPkt
