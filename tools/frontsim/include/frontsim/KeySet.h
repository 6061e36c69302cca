// KeySet: the 3DES keys, IV and session ids the front end frames with.
//
// The built-in key (24 characters), IV (8) and session id (10) are the values
// both sides know in advance; `sessionKey` is the key the login hands the
// client (the built-in key by default), which flag-4 answers use.  `routeIv`,
// `routeKey` and `routeSessionId` are what the front end writes into the
// route nodes of the Config.ini it generates ("3DesIV", "3DesKey",
// "SessionID"), so the client's interfaces and the front end agree.
// A plain value type; FrontSim guards the one it shares between its routes.
#pragma once

#include <string>

namespace frontsim {

struct KeySet {
    static constexpr const char* kBuiltInKey = "913857306158029471630583";
    static constexpr const char* kBuiltInIv = "90418263";
    static constexpr const char* kBuiltInSessionId = "5820417396";

    std::string builtInKey = kBuiltInKey;
    std::string builtInIv = kBuiltInIv;
    std::string builtInSessionId = kBuiltInSessionId;
    std::string sessionKey = kBuiltInKey;
    std::string routeKey = kBuiltInKey;
    std::string routeIv = kBuiltInIv;
    std::string routeSessionId = kBuiltInSessionId;
};

} // namespace frontsim
