// The simulated front end's request decoder of every short route: the first
// byte picks the route, the rest is one request frame (RSA on B1C, 3DES on
// the others).  A frame is refused or decodes to a request whose packet
// encodes and decodes again to the same bytes.
#include "frontsim/FrontSim.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static frontsim::FrontSim sim;   // not started: only its decoders are used
    if (size == 0)
        return 0;
    const auto route = static_cast<frontsim::ERoute>(1 + data[0] % 6);
    const std::string frame(reinterpret_cast<const char*>(data) + 1, size - 1);
    frontsim::ShortRequest req;
    if (!sim.Route(route).DecodeFrame(frame, req))
        return 0;
    unsigned int n = 0;
    const char* bytes = req.packet.Encode(n);
    const std::string first(bytes, n);
    CTradePacket again;
    if (again.Decode(first.data(), n) != 0)
        std::abort();
    bytes = again.Encode(n);
    if (std::string(bytes, n) != first)
        std::abort();
    return 0;
}
