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

tagDetailRow tagDetailRow::Parse(const char* raw)
{
    const std::string r(raw, kSize);
    tagDetailRow row;
    row.bankAccount = FixedWidth::FieldText(r, 0, 32);
    row.currency = FixedWidth::FieldText(r, 32, 3);
    row.amount = r.substr(35, 15);
    row.date = FixedWidth::FieldText(r, 50, 8);
    row.type = FixedWidth::FieldText(r, 58, 20);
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
