// CProcessInterfaceShort: the common part of the short routes' process
// interfaces (B1C to B6C): it frames one request packet and reads one answer
// frame back with the ShortFrame codec, by the keys of its route.
//
// Strings held: the interface's 3DES key, IV and session id, which start as
// the built-in values (commKeys) and which a route's Init may replace from
// its node.  The process-wide session key and id (sessionInfo) take part as
// ShortFrame.h describes.  The length layout reported to the framework is 8
// decimal digits at offset 0 counting what follows them, with a minimum frame
// of the 19-byte head and the 16 MiB cap.
//
// SendRequest: -1 when the frame cannot be made (a refusal is logged with its
// reason, never the key or the packet) or sending failed; otherwise the count
// sent (1 when that count was 0).  OnRecvReply: 1 when the answer decoded
// into the answer packet, -1 for every refused frame (bad length or head,
// unknown flag, wrong padding, broken gzip, undecodable packet).
// Threading: used on the caller's (user-interface) thread within one
// exchange.
#pragma once

#include "CTcpShortProcess.h"
#include "ShortFrame.h"

#include <string>

class CProcessInterfaceShort : public CTcpShortProcess {
public:
    CProcessInterfaceShort(ShortFrame::ERoute route, const char* name);

    tagPacketLayout GetPacketLayout() const override;
    int SendRequest(CPacket& request) override;
    int OnRecvReply(const char* data, std::size_t len, CPacket& answer) override;

    const std::string& Key() const { return m_key; }
    const std::string& Iv() const { return m_iv; }
    const std::string& SessionId() const { return m_sessionId; }
    ShortFrame::ERoute Route() const { return m_route; }

protected:
    ShortFrame::RouteKeys Keys() const;
    // Sends a finished frame; the SendRequest result.
    int SendFrame(const std::string& frame);
    // Logs a refusal under "<name>::<what>" and returns -1.
    int Refuse(const char* what, long line, ShortFrame::EError e) const;
    // Hands decoded packet bytes to the answer packet; 1 or -1.
    int DecodeInto(const std::string& bytes, CPacket& answer, long line) const;

    std::string m_key;
    std::string m_iv;
    std::string m_sessionId;

private:
    ShortFrame::ERoute m_route;
    std::string m_name;
};
