// The fixed-width bank-side answers over any body.
#include "GoldBankRecords.h"

#include "CTradePacket.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CTradePacket p;
    p.SetBody(reinterpret_cast<const char*>(data), static_cast<unsigned int>(size));
    tagRsp911003 transfer;
    // Every answer record reads the same arbitrary body.
    transfer.Unpack(p);
    tagRsp911009 today;
    today.Unpack(p);
    // Each row is read with fixed field arguments, so row extraction runs on arbitrary body bytes.
    for (int i = 0; i < today.RowCount(); ++i)
        today.Field(i, 250, 20);
    tagRsp911010 history;
    history.Unpack(p);
    for (int i = 0; i < history.RowCount(); ++i)
        history.Field(i, 0, 261);
    return 0;
}
