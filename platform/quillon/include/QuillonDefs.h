// Shared definitions of the Quillon communication framework: the length
// layout by which frames are read, the frame size cap, the proxy settings
// and the failure reasons that exchanges report.
//
// Length layout: a frame carries its own length in a field of `lenBytes`
// bytes at `lenOffset`; `lenType` 1 means ASCII decimal digits (all of them
// digits), 0 an unsigned big-endian binary number (1 to 4 bytes).  The whole
// frame is frontBytes + value + adjust bytes.  A frame shorter than its own
// length field, shorter than minFrame, or longer than maxFrame is refused.
#pragma once

#include <cstddef>
#include <string>

namespace quillon {

constexpr std::size_t kMaxFrameSize = 16u * 1024u * 1024u;

// Why a short exchange or a connect failed (CTcpShortProcess::GetLastError,
// CTcpShortComm::GetLastError).
enum class EError {
    None = 0,
    NotConfigured,   // no address, or no connection object
    Resolve,         // host name did not resolve to an IPv4 address
    Connect,         // TCP connect refused or failed
    ProxyRefused,    // the proxy refused or answered something unexpected
    Send,            // sending failed
    Closed,          // the peer closed before a whole frame arrived
    Timeout,         // the deadline passed
    BadFrame,        // the frame's length field was refused
    Reply,           // the process refused the received frame
};

const char* ErrorText(EError e);

} // namespace quillon

struct tagPacketLayout {
    int lenBytes = 8;
    int lenOffset = 0;
    int lenType = 1;
    int adjust = 0;
    int frontBytes = 8;
    std::size_t minFrame = 0;
    std::size_t maxFrame = quillon::kMaxFrameSize;
};

// Proxy settings: type 0 none, 1 HTTP CONNECT, 2 SOCKS4, 3 SOCKS5.
struct tagProxyInfo {
    int type = 0;
    std::string address;
    int port = 0;
    std::string user;
    std::string password;
};
