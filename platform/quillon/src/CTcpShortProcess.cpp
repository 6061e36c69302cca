/*
 * Request and reply over a short connection. SendPacketWithin sets one deadline for the whole
 * exchange and sends the request with SendRequest. It then reads one frame whose length comes from
 * its head and decodes it into answer with OnRecvReply. Failures go through Fail and leave the
 * reason in m_lastError.
 */
#include "CTcpShortProcess.h"

#include "CFrameReader.h"
#include "CSocketIo.h"
#include "CTcpShortComm.h"
#include "QuillonLog.h"

using quillon::EError;

int CTcpShortProcess::Init(CConfig*)
{
    return 0;
}

int CTcpShortProcess::SendData(const char* data, std::size_t len)
{
    if (!m_comm || !m_comm->IsConnected())
        return Fail(EError::NotConfigured);
    // Inside an exchange, sends share its deadline; outside one each send gets 5 seconds.
    auto deadline = m_inExchange ? m_deadline : CSocketIo::Clock::now() + std::chrono::seconds(5);
    EError e = CSocketIo::SendAll(m_comm->SocketID(), data, len, deadline);
    if (e != EError::None)
        return Fail(e == EError::Timeout ? EError::Timeout : EError::Send);
    return static_cast<int>(len);
}

int CTcpShortProcess::ReadFrame(std::string& frame)
{
    const tagPacketLayout layout = GetPacketLayout();
    // The head is read first and its declared total decides the rest: a 12-byte head declaring 140
    // bytes leads to a second read of 128.
    const std::size_t head = CFrameReader::HeadBytes(layout);
    if (head == 0 || head > layout.maxFrame)
        return Fail(EError::BadFrame);
    frame.assign(head, '\0');
    EError e = CSocketIo::RecvExact(m_comm->SocketID(), frame.data(), head, m_deadline);
    if (e != EError::None)
        return Fail(e);
    std::size_t total = 0;
    // A total shorter than the head bytes already read cannot be a frame and is refused.
    if (GetPacketLength(frame.data(), head, total) != CFrameReader::kComplete || total < head)
        return Fail(EError::BadFrame);
    frame.resize(total);
    if (total > head) {
        e = CSocketIo::RecvExact(m_comm->SocketID(), frame.data() + head, total - head, m_deadline);
        if (e != EError::None)
            return Fail(e);
    }
    return 0;
}

int CTcpShortProcess::SendPacket(CPacket& request, CPacket& answer, unsigned int timeoutSeconds)
{
    // A timeout of 0 seconds means 60 seconds.
    return SendPacketWithin(request, answer, std::chrono::seconds(timeoutSeconds ? timeoutSeconds : 60));
}

int CTcpShortProcess::SendPacketWithin(CPacket& request, CPacket& answer, std::chrono::milliseconds timeout)
{
    m_lastError = EError::None;
    if (!m_comm || !m_comm->IsConnected())
        return Fail(EError::NotConfigured);
    m_deadline = CSocketIo::Clock::now() + timeout;
    m_inExchange = true;
    // Leave clears m_inExchange on every return path, so later SendData calls fall back to their
    // own 5-second deadline.
    struct Leave {
        bool& flag;
        ~Leave() { flag = false; }
    } leave{m_inExchange};

    if (SendRequest(request) < 0)
        return m_lastError == EError::None ? Fail(EError::Send) : -1;
    std::string frame;
    if (ReadFrame(frame) != 0 || OnRecvReply(frame.data(), frame.size(), answer) < 0) {
        // A decoding failure from OnRecvReply leaves no reason set, so Reply is recorded then.
        if (m_lastError == EError::None)
            m_lastError = EError::Reply;
        QUILLON_LOG("CTcpShortProcess::SendPacket", E_WARNING, "exchange failed: %s",
                    quillon::ErrorText(m_lastError));
        return -1;
    }
    return 0;
}
