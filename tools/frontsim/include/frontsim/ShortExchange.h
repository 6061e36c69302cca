// The values one short exchange of the front end works with: the request as
// received, the answer a handler fills, and the faults that can spoil it.
//
// ShortRequest: the route, the frame's flag and session id, the raw frame and
// the decoded request packet (header, body, parameters).
//
// ShortAnswer: the answer packet (its header starts as a copy of the request
// header with `returnCode` blank), the flag to answer with (0: the route's
// usual 3; 2 gzip, 3 3DES with the built-in key, 4 3DES with the session key;
// any other value is sent as that flag over the plain encoding), whether the
// 8 leading bytes of the encoding travel (unset: as the route expects -- kept
// on B1C and B6C and in gzip answers, left out on B2C, B3C and B4C), and a
// fault.  SetReturnCode writes the header's return code, blank-padded to its
// 10 places.
//
// CurrentRequest: the request that a handler on this thread is answering
// (null outside one).  HandlerTable::Find hands out handlers that set it for
// the call (RequestScope), so answers that depend on who sent a request --
// the customer named by the request head's user id -- can ask for it
// without every handler passing the request down.
//
// Faults (Fault::kind):
//   Garbage        60 bytes that are no frame, then close
//   CutFrame       the first half of the answer frame, then close
//   BadLengthText  the length field holds a non-digit
//   LengthTooSmall the length field reads 5 (less than the head)
//   LengthTooLarge the length field reads 99999999 (over any cap)
//   Delay          wait `delay` before answering (ended early by Stop)
//   Close          close without answering
//   Reset          reset the connection without answering
//   BadPadding     a 3DES payload whose last block does not end in padding
//   UnknownFlag    the answer goes out with flag 9
//   GzipCut        a gzip answer whose stream is cut short
//   GzipTrailing   a gzip answer with bytes after the end of its stream
//   Hjer02         the answer header's return code reads "HJER02"
#pragma once

#include "CTradePacket.h"
#include "ShortFrame.h"

#include <chrono>
#include <optional>
#include <string>

namespace frontsim {

using ERoute = ShortFrame::ERoute;

const char* RouteName(ERoute route);

enum class EFault {
    None,
    Garbage,
    CutFrame,
    BadLengthText,
    LengthTooSmall,
    LengthTooLarge,
    Delay,
    Close,
    Reset,
    BadPadding,
    UnknownFlag,
    GzipCut,
    GzipTrailing,
    Hjer02,
};

const char* FaultName(EFault f);

struct Fault {
    EFault kind = EFault::None;
    std::chrono::milliseconds delay{0};
};

struct ShortRequest {
    ERoute route = ERoute::B2C;
    unsigned char flag = 0;
    std::string sessionId;
    std::string frame;
    CTradePacket packet;

    std::string CommandKey() const { return packet.GetCmdID(); }
    tagReqHead Head() const;
};

const ShortRequest* CurrentRequest();

class RequestScope {
public:
    explicit RequestScope(const ShortRequest& rq);
    RequestScope(const RequestScope&) = delete;
    RequestScope& operator=(const RequestScope&) = delete;
    ~RequestScope();

private:
    const ShortRequest* m_previous;
};

struct ShortAnswer {
    CTradePacket packet;
    int flag = 0;
    std::optional<bool> keepLeading;
    Fault fault;

    void SetReturnCode(const std::string& code);
    void SetBody(const std::string& body) { packet.SetBody(body.data(), static_cast<unsigned int>(body.size())); }
};

} // namespace frontsim
