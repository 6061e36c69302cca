/*
 * Long-connection handler that owns one socket descriptor. It reads what the selector reports,
 * splits the bytes into frames with CFrameReader and passes each frame to OnFrame. Sends, socket
 * replacement and close all run under m_sendLock. Counters of frames and bytes in and packets and
 * bytes out start again from zero on each new socket.
 */
#include "CTcpHandlerLong.h"

#include "CSocketIo.h"
#include "QuillonLog.h"

#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

CTcpHandlerLong::~CTcpHandlerLong()
{
    CloseTcpSocket();
}

void CTcpHandlerLong::SetTcpSocket(int fd)
{
    std::lock_guard<std::mutex> g(m_sendLock);
    // The old descriptor is closed unless the same fd is set again; the reader and counters
    // restart either way.
    int old = m_fd.exchange(fd);
    if (old >= 0 && old != fd)
        ::close(old);
    m_reader.Reset();
    m_reader.SetLayout(GetPacketLayout());
    m_closed = false;
    m_framesIn = m_bytesIn = m_packetsOut = m_bytesOut = 0;
}

int CTcpHandlerLong::CloseTcpSocket()
{
    std::lock_guard<std::mutex> g(m_sendLock);
    const int fd = m_fd.exchange(-1);
    if (fd < 0)
        return 0;
    // On Linux the descriptor is released even when close reports EINTR.
    return ::close(fd) == 0 || errno == EINTR ? 0 : -1;
}

int CTcpHandlerLong::SendBytes(const char* data, std::size_t len)
{
    std::lock_guard<std::mutex> g(m_sendLock);
    int fd = m_fd.load();
    if (fd < 0 || (!data && len))
        return -1;
    if (CSocketIo::SendAll(fd, data, len, CSocketIo::Clock::now() + std::chrono::seconds(5)) != quillon::EError::None)
        return -1;
    ++m_packetsOut;
    m_bytesOut += len;
    return static_cast<int>(len);
}

void CTcpHandlerLong::GetFlow(unsigned long& framesIn, unsigned long& bytesIn, unsigned long& packetsOut,
                              unsigned long& bytesOut) const
{
    framesIn = m_framesIn.load();
    bytesIn = m_bytesIn.load();
    packetsOut = m_packetsOut.load();
    bytesOut = m_bytesOut.load();
}

void CTcpHandlerLong::OnIoEvent(int fd, short revents)
{
    // Events for a descriptor that is no longer current are ignored, as when the socket was
    // replaced after poll.
    if (m_closed || fd != m_fd.load())
        return;
    bool ended = (revents & (POLLERR | POLLNVAL)) != 0;
    char buf[65536];
    // Read what is there now (bounded, so one busy socket cannot starve the
    // selector), then deliver every whole frame.
    for (int round = 0; round < 16 && !ended; ++round) {
        ssize_t r = ::recv(fd, buf, sizeof buf, 0);
        if (r > 0) {
            m_bytesIn += static_cast<unsigned long>(r);
            m_reader.Feed(buf, static_cast<std::size_t>(r));
            if (static_cast<std::size_t>(r) < sizeof buf)
                break;
            continue;
        }
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        // A zero-byte recv (peer closed) or a hard error ends the stream, but frames already
        // buffered are still delivered first.
        ended = true;
    }
    std::string frame;
    for (;;) {
        int r = m_reader.Next(frame);
        if (r == CFrameReader::kBad) {
            QUILLON_LOG("CTcpHandlerLong::OnIoEvent", E_WARNING, "socket %d: frame length refused, closing", fd);
            ended = true;
            break;
        }
        if (r != CFrameReader::kComplete)
            break;
        ++m_framesIn;
        OnFrame(frame.data(), frame.size());
        // OnFrame may close or replace the socket; the loop stops at once, and SetTcpSocket resets
        // whatever bytes are left.
        if (m_closed || fd != m_fd.load())
            return;
    }
    // m_closed makes OnStreamClosed run once per socket, until SetTcpSocket clears it.
    if (ended && !m_closed) {
        m_closed = true;
        OnStreamClosed();
    }
}
