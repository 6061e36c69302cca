// The three row tables of the customer answer, as they arrive in text form,
// into the funds panel's rows and the order entry's storage, position and
// largest-quantity figures.  Input: three table texts separated by a NUL.
#include "GoldCustomerFunds.h"
#include "GoldOrderEntry.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

// Feeds arbitrary text into the three row tables of a customer answer and aborts when a derived
// figure breaks its shape. The funds row must have 11 cells and each storage row 9. There must be
// one position row for each T+5 and deferred row, with 22 cells each. No largest quantity may be
// negative. The input is split on NUL into at most three parts, and parts after the last NUL stay
// empty.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string in(reinterpret_cast<const char*>(data), size);
    std::string parts[3];
    std::size_t at = 0;
    for (int i = 0; i < 3; ++i) {
        const std::size_t end = in.find('\0', at);
        parts[i] = in.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (end == std::string::npos)
            break;
        at = end + 1;
    }
    tagRsp1020 rsp;
    rsp.hlm_stor_info.Parse(parts[0]);
    rsp.htm_t5_info.Parse(parts[1]);
    rsp.htm_td_info.Parse(parts[2]);
    // The two balance fields take the first 8 bytes of the table texts, so the figures also see
    // arbitrary text; a shorter part is taken whole.
    rsp.r_surplus = parts[1].substr(0, 8);
    rsp.f_can_use_bal = parts[0].substr(0, 8);

    if (goldfunds::FundsRow(rsp).size() != 11)
        std::abort();
    for (const auto& row : goldfunds::StorageRows(rsp))
        if (row.size() != 9)
            std::abort();
    const auto positions = goldfunds::PositionRows(rsp);
    if (positions.size() != static_cast<std::size_t>(rsp.htm_t5_info.size() + rsp.htm_td_info.size()))
        std::abort();
    for (const auto& row : positions)
        if (row.size() != 22)
            std::abort();

    // Only the first four deferred rows are tried, each with three market ids and six exchange
    // codes, which bounds one input at 72 CalcMaxQuantity calls.
    for (int r = 0; r < rsp.htm_td_info.size() && r < 4; ++r) {
        for (const char* market : {"00", "01", "02"}) {
            ProdInfo p;
            p.prod_code = rsp.htm_td_info.GetString(r, "td_prod_code");
            p.variety_id = rsp.hlm_stor_info.GetString(0, "s_variety_id");
            p.market_id = market;
            p.measure_unit = 1000;
            goldentry::StorageText(rsp, p);
            goldentry::PositionText(rsp, p);
            for (const char* key : {"4011", "4012", "4021", "4041", "4043", "4044"}) {
                goldentry::MaxQuantityInput q;
                q.contract = p.prod_code;
                q.product = p;
                q.key = key;
                q.price = 388.5;
                q.customer = &rsp;
                if (goldentry::CalcMaxQuantity(q) < 0)
                    std::abort();
            }
        }
    }
    return 0;
}
