// Feeds arbitrary bytes to the trade, pair and broadcast packet decoders; what
// decodes must encode to bytes that decode to the same packet.
#include "CBroadcastPacket.h"
#include "CTradePacket.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

template <typename Packet>
void RoundTrip(const char* data, unsigned size)
{
    Packet p;
    if (p.Decode(data, size) != 0)
        return;
    unsigned len = 0;
    const char* wire = p.Encode(len);
    if (!wire)
        return;
    Packet q;
    if (q.Decode(wire, len) != 0 || q.Print() != p.Print() || q.GetCmdID() != p.GetCmdID())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const char* bytes = reinterpret_cast<const char*>(data);
    unsigned n = static_cast<unsigned>(size);
    RoundTrip<CTradePacket>(bytes, n);
    RoundTrip<CPairPacket>(bytes, n);
    RoundTrip<CBroadcastPacket>(bytes, n);
    return 0;
}
