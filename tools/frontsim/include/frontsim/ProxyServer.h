// ProxyServer: a fake proxy on loopback that speaks one handshake -- HTTP
// CONNECT, SOCKS4 or SOCKS5 -- records what the client sent, and relays the
// tunnel to the named target.
//
// HTTP CONNECT: reads the request up to its blank line (at most 8 KiB),
//   takes host:port from "CONNECT host:port HTTP/1.x"; with credentials set,
//   "Proxy-Authorization: Basic B" must carry Base64 of user:password, else
//   "HTTP/1.1 407 Proxy Authentication Required"; a refusal answers "HTTP/1.1
//   403 Forbidden", an unreachable target "HTTP/1.1 502 Bad Gateway", success
//   "HTTP/1.1 200 Connection established", each ended by a blank line.
// SOCKS4: request 4, 1, port, IPv4 address, user id, 0; with credentials set
//   the user id must equal the user; reply 0, 0x5A (granted) or 0x5B, port,
//   address.
// SOCKS5: greeting 5, n, methods; with credentials set only method 2 (user
//   and password, RFC 1929) is chosen, without them method 0 when offered,
//   else method 2 (any user accepted); no acceptable method answers 5, 0xFF.
//   The sub-negotiation answers 1, 0 or 1, 1.  The request 5, 1, 0 with an
//   IPv4 address (1) or a host name (3) is answered 5, REP, 0, 1, 0.0.0.0, 0,
//   REP 0 on success, 2 on a refusal, 5 for an unreachable target, 8 for an
//   address type other than 1 and 3.
// Faults: SetRefuse(true) refuses every handshake; SetSilent(true) reads the
// handshake and never answers (the client's step time-out runs out).
//
// Records: one per connection, with every byte the client sent before the
// tunnel opened (or before the proxy gave up), the target, the user and
// password it presented and whether a tunnel was opened.
//
// Threading: connections run on the listener's threads; every public
// operation is safe on any thread.
#pragma once

#include "frontsim/Listener.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace frontsim {

class ProxyServer {
public:
    enum class EType { Http = 1, Socks4 = 2, Socks5 = 3 };

    struct Record {
        std::string handshake;
        std::string host;
        int port = 0;
        std::string user;
        std::string password;
        bool tunnelled = false;
    };

    explicit ProxyServer(EType type);
    ProxyServer(const ProxyServer&) = delete;
    ProxyServer& operator=(const ProxyServer&) = delete;
    ~ProxyServer();

    int Start();
    void Stop();
    int Port() const { return m_listener.Port(); }
    EType Type() const { return m_type; }

    // Empty user: no credentials required.
    void SetCredentials(const std::string& user, const std::string& password);
    void SetRefuse(bool refuse);
    void SetSilent(bool silent);

    std::vector<Record> Records() const;
    int Tunnels() const;
    void ClearRecords();
    bool WaitRecords(int count, std::chrono::milliseconds within) const;

private:
    void Serve(Connection& c);
    bool Http(Connection& c, Record& r, int& target);
    bool Socks4(Connection& c, Record& r, int& target);
    bool Socks5(Connection& c, Record& r, int& target);
    bool Read(Connection& c, Record& r, char* buf, std::size_t n);
    void Relay(Connection& c, int target);
    void Keep(const Record& r);

    EType m_type;
    Listener m_listener;
    mutable std::mutex m_lock;   // everything below
    mutable std::condition_variable m_cv;
    std::string m_user;
    std::string m_password;
    bool m_refuse = false;
    bool m_silent = false;
    std::vector<Record> m_records;
};

} // namespace frontsim
