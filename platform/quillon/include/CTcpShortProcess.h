// CTcpShortProcess: the process of a short connection: frames one request,
// sends it and reads one whole answer frame, on the caller's thread.
//
// A derived process implements SendRequest (build and send the request frame
// with SendData; negative on failure) and OnRecvReply (turn the whole answer
// frame into the answer packet; negative to refuse it), and may override the
// length layout (CTcpHandler).  SendPacket(request, answer, timeout in
// seconds; 0 means 60) runs SendRequest, then reads exactly one frame by the
// layout -- first its length field, which is checked (digits, at least the
// field itself and minFrame, at most maxFrame = 16 MiB), then the rest --
// and hands it to OnRecvReply.  The whole exchange keeps to the deadline.
// Result 0 on success, -1 on any failure, with GetLastError telling which
// (Send, Timeout, Closed, BadFrame, Reply, NotConfigured).  The process does
// not connect or close: its connection (SetComm, not owned) does.
#pragma once

#include "CTcpHandler.h"
#include "QuillonDefs.h"

#include <chrono>
#include <cstddef>
#include <string>

class CConfig;
class CPacket;
class CTcpShortComm;

class CTcpShortProcess : public virtual CTcpHandler {
public:
    CTcpShortProcess() = default;
    ~CTcpShortProcess() override = default;

    virtual int Init(CConfig* node);
    virtual int SendRequest(CPacket& request) = 0;
    virtual int OnRecvReply(const char* data, std::size_t len, CPacket& answer) = 0;
    virtual int SendPacket(CPacket& request, CPacket& answer, unsigned int timeoutSeconds);
    // The same exchange with a finer time-out.
    int SendPacketWithin(CPacket& request, CPacket& answer, std::chrono::milliseconds timeout);

    void SetComm(CTcpShortComm* comm) { m_comm = comm; }
    CTcpShortComm* GetComm() const { return m_comm; }
    // Sends on the connection within the current exchange's deadline (5 s
    // outside an exchange); the count sent, or -1.
    int SendData(const char* data, std::size_t len);
    quillon::EError GetLastError() const { return m_lastError; }

protected:
    int Fail(quillon::EError e)
    {
        m_lastError = e;
        return -1;
    }

private:
    int ReadFrame(std::string& frame);

    CTcpShortComm* m_comm = nullptr;
    std::chrono::steady_clock::time_point m_deadline{};
    bool m_inExchange = false;
    quillon::EError m_lastError = quillon::EError::None;
};
