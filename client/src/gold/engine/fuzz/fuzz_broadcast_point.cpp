// Broadcast frames of any bytes through the broadcast connection's process,
// its point and the communication handler to the gold handler: what decodes
// is dispatched by its api name like a frame read from the socket.
#include "CCommHandler.h"
#include "CHJTranHandler.h"
#include "CProcessInterfaceYC.h"
#include "CProtocolCpCli.h"

#include "Config.h"

#include <cstdint>

namespace {

struct Chain {
    CommHandler::CCommHandler comm;
    HJTranHandler::CHJTranHandler gold;
    CConfigImpl node;
    CProtocolCpCli point;
    CProcessInterfaceYC yc;

    Chain()
    {
        gold.InitNotifyLists();
        comm.RegisterReceiver(&gold);
        node.SetProperty("ip", "127.0.0.1");
        node.SetProperty("port", "1");
        point.Bind(&comm, CommHandler::CCommHandler::kYcKey);
        point.Init(&node);
        yc.Bind(point.GetComm());
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Chain* chain = new Chain();
    static int runs = 0;
    if (++runs % 1000 == 0)
        chain->gold.ClearCaches();
    if (chain->gold.QuotationCount() == 0) {
        tagQuotation q;
        q.instID = "Au(T+D)";
        chain->gold.AddQuotation(q);
        chain->gold.AddInstState("Au(T+D)", "0");
    }
    chain->yc.OnPacket(reinterpret_cast<const char*>(data), size);
    return 0;
}
