// Every gold answer record's Unpack and every broadcast record's UnpackPairs
// over the same key=value packet.
#include "FuzzPairs.h"
#include "GoldBaseRecords.h"
#include "GoldBroadcastRecords.h"
#include "GoldRecords.h"

#include "CTradePacket.h"

#include <memory>

namespace {

// The fold expression default-constructs each listed record type in turn and unpacks the same
// packet into it.
template <class... R>
void UnpackAll(CTradePacket& p)
{
    (R().Unpack(p), ...);
}

template <class... R>
void UnpackPairsAll(CTradePacket& p)
{
    (R().UnpackPairs(p), ...);
}

// Calls ReadMatch with a freshly heap-allocated record of each match type; each record is freed at
// the end of its own expression.
template <class... M>
void ReadMatches(CTradePacket& p)
{
    (ReadMatch(p, *std::make_unique<M>()), ...);
}

} // namespace

// The same packet built from the input goes through every answer record, every broadcast record
// and every match reader, in that order.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CTradePacket p;
    FillPairs(data, size, p);
    UnpackAll<tagRsp8001, tagRsp8002, tagRsp1001, tagRsp1002, tagRsp1004, tagRsp1006, tagRsp1007, tagRsp6002,
              tagRsp4061, tagRsp1020, tagRsp3101, tagRsp9010, tagRsp2040, tagRsp4001, tagRsp8031, tagRsp3064,
              tagRsp3099, tagRsp6005, tagRsp6007, tagRsp2201, tagRsp5101, tagRsp5103, tagRsp4071, tagRsp2022,
              tagRsp8030, tagRsp3069>(p);
    UnpackPairsAll<tagSpotOrder, tagForwardOrder, tagDeferOrder, tagDeferDeliveryAppOrder, tagMiddleAppOrder,
                   tagQuotation, tagDeferDeliveryQuotation, tagTNewBourseBulletin, tagTNewMemberBulletin,
                   tagTRiskNotity, tagSysInit, tagSysStat, tagCustRiskDegreeChange>(p);
    ReadMatches<tagSpotMatch, tagForwardMatch, tagDeferMatch, tagDeferDeliveryAppMatch>(p);
    return 0;
}
