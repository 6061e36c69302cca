// CTcpHandlerLong: the TCP side of a long connection: reads its socket when
// the selector reports input, cuts frames by the length layout (CFrameReader:
// every length checked, 16 MiB cap) and hands each whole frame to OnFrame;
// on end of stream, a socket error or a refused length it calls
// OnStreamClosed once (frames complete before the end are delivered first).
// SendData sends whole buffers under a send lock from any thread, waiting at
// most 5 s for room.  Flow counters (frames and bytes received, packets and
// bytes sent) count since the socket was set.
#pragma once

#include "CFrameReader.h"
#include "CSelectorIo.h"
#include "CTcpHandler.h"

#include <atomic>
#include <cstddef>
#include <mutex>

class CTcpHandlerLong : public virtual CTcpHandler, public CIoHandler {
public:
    ~CTcpHandlerLong() override;

    int TcpSocket() const { return m_fd.load(); }
    void SetTcpSocket(int fd);
    // 0 when the socket closed or there was none, -1 when close(2) failed;
    // the handler holds no socket afterwards either way.
    int CloseTcpSocket();
    int SendBytes(const char* data, std::size_t len);
    void GetFlow(unsigned long& framesIn, unsigned long& bytesIn, unsigned long& packetsOut,
                 unsigned long& bytesOut) const;

    void OnIoEvent(int fd, short revents) override;

protected:
    virtual void OnFrame(const char* data, std::size_t len) = 0;
    virtual void OnStreamClosed() = 0;

private:
    std::atomic<int> m_fd{-1};
    std::mutex m_sendLock;
    CFrameReader m_reader;
    bool m_closed = false;
    std::atomic<unsigned long> m_framesIn{0}, m_bytesIn{0}, m_packetsOut{0}, m_bytesOut{0};
};
