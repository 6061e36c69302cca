// Fare rows of the "2040" answer, as list text, into the largest quantity:
// the first line is the buy-side list, the rest the member list; every
// contract and key is tried at a few prices, and the result is never
// negative.
#include "GoldOrderEntry.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string in(reinterpret_cast<const char*>(data), size);
    const std::size_t nl = in.find('\n');
    tagRsp2040 fares;
    fares.alm_b_fare_list.Parse(in.substr(0, nl));
    if (nl != std::string::npos)
        fares.alm_m_fare_list.Parse(in.substr(nl + 1));
    tagRsp1020 customer;
    customer.f_can_use_bal = "100000";
    customer.r_surplus = "-10";

    std::vector<std::string> contracts = {"Ag99.9", "Ag(T+D)", "Pt99.95", "Au99.99"};
    for (int i = 0; i < fares.alm_b_fare_list.size() && i < 8; ++i)
        contracts.push_back(fares.alm_b_fare_list.GetValue(i).GetStringEx(0));
    for (const std::string& code : contracts) {
        for (const char* market : {"00", "01", "02", "03"}) {
            for (const char* key : {"4011", "4012", "4021", "4041", "4042", "4043"}) {
                for (double price : {0.0, 0.01, 388.5, 1e308}) {
                    goldentry::MaxQuantityInput q;
                    q.contract = code;
                    q.product.prod_code = code;
                    q.product.market_id = market;
                    q.product.measure_unit = 1000;
                    q.key = key;
                    q.price = price;
                    q.customer = &customer;
                    q.fares = &fares;
                    if (goldentry::CalcMaxQuantity(q) < 0)
                        std::abort();
                }
            }
        }
    }
    return 0;
}
