// The answer-frame decoder of every short route as the client runs it: the
// first byte picks the route (B1C, B2C, B3C, B4C, B6C), the rest is the frame
// handed to the route's OnRecvReply.  A frame either is refused or gives an
// answer packet that encodes and decodes again to the same bytes.
#include "CProcessInterfaceB1C.h"
#include "CProcessInterfaceB2C.h"
#include "CProcessInterfaceB3C.h"
#include "CProcessInterfaceB4C.h"
#include "CProcessInterfaceB6C.h"
#include "CTradePacket.h"
#include "SessionInfo.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

std::unique_ptr<CProcessInterfaceShort> MakeRoute(unsigned char selector)
{
    switch (selector % 5) {
    case 0: return std::make_unique<CProcessInterfaceB1C>();
    case 1: return std::make_unique<CProcessInterfaceB2C>();
    case 2: return std::make_unique<CProcessInterfaceB3C>();
    case 3: return std::make_unique<CProcessInterfaceB4C>();
    default: return std::make_unique<CProcessInterfaceB6C>();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // The session as after a login: flag-4 answers decrypt.
    sessionInfo.sessionKey = commKeys.builtInKey;
    sessionInfo.sessionId = commKeys.builtInSessionId;
    std::unique_ptr<CProcessInterfaceShort> route = MakeRoute(data[0]);
    CTradePacket answer;
    const int r = route->OnRecvReply(reinterpret_cast<const char*>(data) + 1, size - 1, answer);
    if (r > 0) {
        unsigned int n = 0;
        const char* bytes = answer.Encode(n);
        const std::string first(bytes, n);
        CTradePacket again;
        if (again.Decode(first.data(), n) != 0)
            std::abort();
        bytes = again.Encode(n);
        if (std::string(bytes, n) != first)
            std::abort();
    }
    return 0;
}
