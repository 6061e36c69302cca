// The wealth-management paged answers a fuzz input can pick (0 to 6).
#pragma once

#include "FinanceMagPkt.h"

#include <memory>

// Picks 0 to 5 map to six records in turn, and any other value, negatives included, gives
// tagRsp1017; both fuzz targets pass a value reduced modulo 7.
inline std::unique_ptr<FinanceMagPkt::tagPagedRsp> FuzzPagedAnswer(int n)
{
    using namespace FinanceMagPkt;
    switch (n) {
    case 0: return std::make_unique<tagRsp1008>();
    case 1: return std::make_unique<tagRsp1009>();
    case 2: return std::make_unique<tagRsp1010>();
    case 3: return std::make_unique<tagRsp1011>();
    case 4: return std::make_unique<tagRsp1014>();
    case 5: return std::make_unique<tagRsp1015>();
    default: return std::make_unique<tagRsp1017>();
    }
}
