// Feeds arbitrary bytes to the short-route frame decoders: the answer
// decoder of every route (before and after the login) and the front end's
// request decoder.  The first byte picks nothing: every route sees the input.
#include "ShortFrame.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const char* p = reinterpret_cast<const char*>(data);
    ShortFrame::RouteKeys before;
    before.builtInKey = "913857306158029471630583";
    before.builtInIv = "90418263";
    before.ifaceKey = before.builtInKey;
    before.ifaceIv = before.builtInIv;
    before.ifaceSessionId = "5820417396";
    ShortFrame::RouteKeys after = before;
    after.sessionKey = before.builtInKey;
    after.sessionId = before.ifaceSessionId;

    std::string out;
    for (int r = 1; r <= 6; ++r) {
        const auto route = static_cast<ShortFrame::ERoute>(r);
        ShortFrame::DecodeAnswer(route, before, p, size, out);
        ShortFrame::DecodeAnswer(route, after, p, size, out);
    }
    ShortFrame::DecodeRequest(p, size, before.builtInKey, before.builtInIv, nullptr, out);
    ShortFrame::Parsed parsed;
    ShortFrame::Parse(p, size, parsed);
    return 0;
}
