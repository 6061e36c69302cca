// The broadcast dispatch: any api name and parameters through OnRecvPacket of
// a handler that holds a quotation and an instrument state.
#include "CHJTranHandler.h"
#include "FuzzPairs.h"

#include "CBroadcastPacket.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static HJTranHandler::CHJTranHandler* handler = [] {
        auto* h = new HJTranHandler::CHJTranHandler();
        h->InitNotifyLists();
        return h;
    }();
    static int runs = 0;
    if (++runs % 1000 == 0)
        handler->ClearCaches();
    if (handler->QuotationCount() == 0) {
        tagQuotation q;
        q.instID = "Au(T+D)";
        handler->AddQuotation(q);
        handler->AddInstState("Au(T+D)", "0");
    }
    CBroadcastPacket packet;
    FillPairs(data, size, packet);
    handler->OnRecvPacket(packet);
    return 0;
}
