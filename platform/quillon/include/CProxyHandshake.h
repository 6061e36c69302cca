// CProxyHandshake: opens a tunnel through a proxy on a socket that is already
// connected to the proxy, for the short and the long connections alike.
//
// Type 1, HTTP CONNECT: "CONNECT host:port HTTP/1.1\r\nHost: host:port\r\n",
//   with a user also "Authorization: Basic B\r\nProxy-Authorization: Basic
//   B\r\n" (B = Base64 of user:password as one unbroken line), then "\r\n".
//   The reply is read byte by byte up to its blank line (at most 8 KiB) and
//   must have status 200.
// Type 2, SOCKS4: the host is resolved to IPv4 first; request 4, 1, port,
//   address, the user as user id (may be empty), 0; the 8-byte reply must
//   carry 0x5A.
// Type 3, SOCKS5: greeting 5,1,0 (no user) or 5,2,2,0 (user); the chosen
//   method must be one we offered; with method 2 the RFC 1929 sub-negotiation
//   (user and password at most 255 bytes each, else refused before anything is
//   sent) must answer status 0; then request 5,1,0,1, resolved IPv4 address,
//   port; the reply (IPv4, IPv6 or name form) is read whole and must carry 0.
// Any other type (0 for no proxy, or an unknown one) does nothing and
// succeeds: nothing is sent or read.  Each reply is awaited at most `stepTimeout`; exactly
// the reply's bytes are consumed, so the server's first bytes stay in the
// socket.  Returns EError::None, or Resolve, Send, Timeout, Closed or
// ProxyRefused (NotConfigured for a target port outside 1-65535).  Runs on
// the caller's thread; the socket may be non-blocking.  SOCKS needs the
// target's address: on the selector thread only a dotted IPv4 target works
// (CResolver looks no name up there).
#pragma once

#include "QuillonDefs.h"

#include <chrono>
#include <string>

class CProxyHandshake {
public:
    static quillon::EError Run(int fd, const tagProxyInfo& proxy, const std::string& host, int port,
                               std::chrono::milliseconds stepTimeout);
    // The CONNECT request text (type 1).
    static std::string HttpRequest(const tagProxyInfo& proxy, const std::string& host, int port);
};
