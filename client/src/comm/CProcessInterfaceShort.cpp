/*
 * Shared framing of the short routes. SendRequest encodes the packet, wraps it with
 * ShortFrame::EncodeRequest under the route's keys and sends the frame. OnRecvReply unwraps a
 * frame with ShortFrame::DecodeAnswer and decodes the plaintext into the answer packet. Keys()
 * takes a fresh snapshot of the interface strings, commKeys and sessionInfo on each call. A
 * session key set by a login therefore applies to the next request without re-initialising the
 * interface.
 */
#include "CProcessInterfaceShort.h"

#include "CPacket.h"
#include "Logger.h"
#include "SessionInfo.h"

// Every interface starts on the built-in key, IV and session id. A route whose Init reads nothing,
// or that gets a null node, still frames with these values.
CProcessInterfaceShort::CProcessInterfaceShort(ShortFrame::ERoute route, const char* name)
    : m_key(commKeys.builtInKey),
      m_iv(commKeys.builtInIv),
      m_sessionId(commKeys.builtInSessionId),
      m_route(route),
      m_name(name)
{
}

tagPacketLayout CProcessInterfaceShort::GetPacketLayout() const
{
    tagPacketLayout layout;
    layout.lenBytes = 8;
    layout.lenOffset = 0;
    layout.lenType = 1;
    layout.adjust = 0;
    layout.frontBytes = 8;
    layout.minFrame = ShortFrame::kHeadSize;
    layout.maxFrame = ShortFrame::kMaxFrame;
    return layout;
}

ShortFrame::RouteKeys CProcessInterfaceShort::Keys() const
{
    ShortFrame::RouteKeys k;
    k.builtInKey = commKeys.builtInKey;
    k.builtInIv = commKeys.builtInIv;
    k.ifaceKey = m_key;
    k.ifaceIv = m_iv;
    k.ifaceSessionId = m_sessionId;
    k.sessionKey = sessionInfo.sessionKey;
    k.sessionId = sessionInfo.sessionId;
    return k;
}

int CProcessInterfaceShort::Refuse(const char* what, long line, ShortFrame::EError e) const
{
    const std::string where = m_name + "::" + what;
    return CSingleton<CLogger>::Instance()->Log(where.c_str(), line, E_ERROR, -1, "%s", ShortFrame::ErrorText(e));
}

int CProcessInterfaceShort::SendFrame(const std::string& frame)
{
    const int n = SendData(frame.data(), frame.size());
    if (n < 0)
        return -1;
    // A negative send count becomes -1, and a count of 0 is reported as 1. A send that did not
    // fail is therefore never returned as 0. For example, 0 gives 1 and 42 gives 42.
    return n == 0 ? 1 : n;
}

int CProcessInterfaceShort::DecodeInto(const std::string& bytes, CPacket& answer, long line) const
{
    // Any nonzero result from Decode counts as failure and is logged as BadPacket.
    if (answer.Decode(bytes.data(), static_cast<unsigned int>(bytes.size())) != 0)
        return Refuse("OnRecvReply", line, ShortFrame::EError::BadPacket);
    return 1;
}

int CProcessInterfaceShort::SendRequest(CPacket& request)
{
    unsigned int len = 0;
    const char* data = request.Encode(len);
    if (data == nullptr)
        return Refuse("SendRequest", __LINE__, ShortFrame::EError::BadPacket);
    std::string frame;
    const ShortFrame::EError e =
        ShortFrame::EncodeRequest(m_route, Keys(), std::string_view(data, len), frame);
    if (e != ShortFrame::EError::None)
        return Refuse("SendRequest", __LINE__, e);
    return SendFrame(frame);
}

int CProcessInterfaceShort::OnRecvReply(const char* data, std::size_t len, CPacket& answer)
{
    std::string bytes;
    const ShortFrame::EError e = ShortFrame::DecodeAnswer(m_route, Keys(), data, len, bytes);
    if (e != ShortFrame::EError::None)
        return Refuse("OnRecvReply", __LINE__, e);
    return DecodeInto(bytes, answer, __LINE__);
}
