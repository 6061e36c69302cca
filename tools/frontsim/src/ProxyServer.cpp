/*
 * Plays an HTTP CONNECT, SOCKS4 or SOCKS5 proxy, chosen by the type given at construction. The
 * listener hands each connection to Serve, which runs that type's handshake and keeps a Record.
 * The Record holds the raw handshake bytes, the target and any credentials seen. If a target
 * connection was made, Serve then relays bytes both ways until one side closes. Credentials,
 * refusal and silence are read under m_lock at each handshake, so changes apply to later
 * connections. WaitRecords lets a test block until enough handshakes are recorded.
 */
#include "frontsim/ProxyServer.h"

#include "frontsim/Net.h"

#include <arpa/inet.h>
#include <openssl/evp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace frontsim {

namespace {

// kStep bounds each handshake read and, doubled, the silent pause. kConnect bounds connecting to
// the target.
constexpr std::chrono::milliseconds kStep{5000};
constexpr std::chrono::milliseconds kConnect{3000};

std::string Base64(const std::string& in)
{
    // EVP_EncodeBlock writes 4 characters per 3 input bytes, rounded up, plus a NUL. For example,
    // 5 bytes need 8 + 1, and the resize cuts off the NUL.
    std::string out(4 * ((in.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(in.data()), static_cast<int>(in.size()));
    out.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return out;
}

std::string Unbase64(const std::string& in)
{
    // EVP_DecodeBlock needs whole 4-character groups, so any other input gives an empty result.
    if (in.empty() || in.size() % 4 != 0)
        return std::string();
    std::string out(in.size() / 4 * 3, '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(in.data()), static_cast<int>(in.size()));
    if (n < 0)
        return std::string();
    // The decoder counts '=' padding as zero bytes in n, so the padding is subtracted: a group
    // ending in one '=' decodes to 3 bytes and is cut to 2.
    std::size_t pad = 0;
    while (pad < 2 && in[in.size() - 1 - pad] == '=')
        ++pad;
    out.resize(static_cast<std::size_t>(n) - pad);
    return out;
}

int ReadPort(const char* p)
{
    // Port in network byte order: bytes 0x01 0xBB give 443.
    return (static_cast<unsigned char>(p[0]) << 8) | static_cast<unsigned char>(p[1]);
}

std::string Dotted(const char* p)
{
    char buf[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, p, buf, sizeof buf);
    return buf;
}

} // namespace

// Every accepted connection is handed to Serve.
ProxyServer::ProxyServer(EType type) : m_type(type), m_listener([this](Connection& c) { Serve(c); }) {}

ProxyServer::~ProxyServer()
{
    Stop();
}

int ProxyServer::Start()
{
    return m_listener.Start();
}

void ProxyServer::Stop()
{
    m_listener.Stop();
}

void ProxyServer::SetCredentials(const std::string& user, const std::string& password)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_user = user;
    m_password = password;
}

void ProxyServer::SetRefuse(bool refuse)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_refuse = refuse;
}

void ProxyServer::SetSilent(bool silent)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_silent = silent;
}

std::vector<ProxyServer::Record> ProxyServer::Records() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_records;
}

int ProxyServer::Tunnels() const
{
    std::lock_guard<std::mutex> g(m_lock);
    int n = 0;
    for (const Record& r : m_records)
        n += r.tunnelled ? 1 : 0;
    return n;
}

void ProxyServer::ClearRecords()
{
    std::lock_guard<std::mutex> g(m_lock);
    m_records.clear();
}

// Returns false if count records have not arrived in time. Records removed by ClearRecords no
// longer count.
bool ProxyServer::WaitRecords(int count, std::chrono::milliseconds within) const
{
    std::unique_lock<std::mutex> g(m_lock);
    return m_cv.wait_for(g, within, [&] { return static_cast<int>(m_records.size()) >= count; });
}

void ProxyServer::Keep(const Record& r)
{
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_records.push_back(r);
    }
    // Notified after the lock is released, so woken waiters can take it at once.
    m_cv.notify_all();
}

// Every byte read during a handshake is appended to the record, so the record's handshake holds
// exactly what the client sent.
bool ProxyServer::Read(Connection& c, Record& r, char* buf, std::size_t n)
{
    if (!c.ReadExact(buf, n, kStep))
        return false;
    r.handshake.append(buf, n);
    return true;
}

void ProxyServer::Serve(Connection& c)
{
    Record r;
    int target = -1;
    bool ok = false;
    switch (m_type) {
    case EType::Http: ok = Http(c, r, target); break;
    case EType::Socks4: ok = Socks4(c, r, target); break;
    case EType::Socks5: ok = Socks5(c, r, target); break;
    }
    // The record is kept before relaying, so a waiting test sees it while the tunnel is still
    // open. A target opened by a handshake that later failed is still closed below.
    r.tunnelled = ok && target >= 0;
    Keep(r);
    if (r.tunnelled)
        Relay(c, target);
    if (target >= 0)
        ::close(target);
}

bool ProxyServer::Http(Connection& c, Record& r, int& target)
{
    // Byte by byte: nothing after the blank line may be taken from the stream.
    char ch = 0;
    // At most 8192 bytes are read. A request without the blank line by then is dropped without a
    // reply.
    while (r.handshake.size() < 8192) {
        if (!Read(c, r, &ch, 1))
            return false;
        if (r.handshake.size() >= 4 && r.handshake.compare(r.handshake.size() - 4, 4, "\r\n\r\n") == 0)
            break;
    }
    const std::string& req = r.handshake;
    if (req.size() < 4 || req.compare(req.size() - 4, 4, "\r\n\r\n") != 0)
        return false;
    std::string user, password;
    bool refuse = false, silent = false;
    {
        std::lock_guard<std::mutex> g(m_lock);
        user = m_user;
        password = m_password;
        refuse = m_refuse;
        silent = m_silent;
    }
    // Silent mode holds the connection for twice kStep without answering, then drops it.
    if (silent) {
        c.Pause(kStep * 2);
        return false;
    }
    const std::size_t lineEnd = req.find("\r\n");
    const std::string line = req.substr(0, lineEnd);
    if (line.compare(0, 8, "CONNECT ") != 0) {
        c.WriteAll(std::string("HTTP/1.1 405 Method Not Allowed\r\n\r\n"));
        return false;
    }
    const std::size_t sp = line.find(' ', 8);
    const std::string authority = line.substr(8, sp == std::string::npos ? std::string::npos : sp - 8);
    // The port is split at the last colon: "CONNECT host.test:443 HTTP/1.1" gives host "host.test"
    // and port 443.
    const std::size_t colon = authority.rfind(':');
    if (colon == std::string::npos) {
        c.WriteAll(std::string("HTTP/1.1 400 Bad Request\r\n\r\n"));
        return false;
    }
    r.host = authority.substr(0, colon);
    r.port = std::atoi(authority.c_str() + colon + 1);

    const std::string tag = "\r\nProxy-Authorization: Basic ";
    // Sent credentials are recorded whether or not they are checked. A decoded value without ':'
    // records only a user.
    if (std::size_t at = req.find(tag); at != std::string::npos) {
        const std::size_t from = at + tag.size();
        const std::string b64 = req.substr(from, req.find("\r\n", from) - from);
        const std::string plain = Unbase64(b64);
        const std::size_t sep = plain.find(':');
        r.user = plain.substr(0, sep);
        if (sep != std::string::npos)
            r.password = plain.substr(sep + 1);
    }
    // With a user configured, the header must carry exactly the expected Base64 value. The
    // failures come in the order 405, 400, 407, 403, then 502 when the target cannot be reached.
    if (!user.empty() && req.find(tag + Base64(user + ":" + password) + "\r\n") == std::string::npos) {
        c.WriteAll(std::string("HTTP/1.1 407 Proxy Authentication Required\r\n"
                               "Proxy-Authenticate: Basic realm=\"frontsim\"\r\n\r\n"));
        return false;
    }
    if (refuse) {
        c.WriteAll(std::string("HTTP/1.1 403 Forbidden\r\n\r\n"));
        return false;
    }
    target = ConnectTcp(r.host, r.port, kConnect);
    if (target < 0) {
        c.WriteAll(std::string("HTTP/1.1 502 Bad Gateway\r\n\r\n"));
        return false;
    }
    return c.WriteAll(std::string("HTTP/1.1 200 Connection established\r\n\r\n"));
}

// Reads the 8-byte head (version 4, command, port, IPv4 address), then a NUL-terminated user id of
// at most 256 bytes.
bool ProxyServer::Socks4(Connection& c, Record& r, int& target)
{
    char head[8];
    if (!Read(c, r, head, 8) || head[0] != 4)
        return false;
    char ch = 1;
    while (ch != '\0') {
        if (r.user.size() > 255 || !Read(c, r, &ch, 1))
            return false;
        if (ch != '\0')
            r.user.push_back(ch);
    }
    r.port = ReadPort(head + 2);
    r.host = Dotted(head + 4);
    std::string user;
    bool refuse = false, silent = false;
    {
        std::lock_guard<std::mutex> g(m_lock);
        user = m_user;
        refuse = m_refuse;
        silent = m_silent;
    }
    if (silent) {
        c.Pause(kStep * 2);
        return false;
    }
    std::string reply(1, '\0');
    // Only command 1 (CONNECT) is granted, and only when not refusing and when the user id matches
    // any configured user.
    const bool allowed = head[1] == 1 && !refuse && (user.empty() || r.user == user);
    if (allowed)
        target = ConnectTcp(r.host, r.port, kConnect);
    // 0x5A grants and 0x5B rejects, and the port and address are echoed back. The tunnel opens
    // only if this reply was written.
    reply.push_back(allowed && target >= 0 ? 0x5A : 0x5B);
    reply.append(head + 2, 6);
    return c.WriteAll(reply) && target >= 0;
}

bool ProxyServer::Socks5(Connection& c, Record& r, int& target)
{
    char head[2];
    if (!Read(c, r, head, 2) || head[0] != 5)
        return false;
    std::string methods(static_cast<unsigned char>(head[1]), '\0');
    if (!methods.empty() && !Read(c, r, methods.data(), methods.size()))
        return false;
    std::string user, password;
    bool refuse = false, silent = false;
    {
        std::lock_guard<std::mutex> g(m_lock);
        user = m_user;
        password = m_password;
        refuse = m_refuse;
        silent = m_silent;
    }
    if (silent) {
        c.Pause(kStep * 2);
        return false;
    }
    // With a user configured, only username/password (method 2) is accepted. Otherwise
    // no-authentication (0) is preferred, and 2 is taken when 0 is not offered. When nothing fits,
    // 0xFF is still sent and the connection ends.
    const bool offersNone = methods.find('\0') != std::string::npos;
    const bool offersUser = methods.find('\2') != std::string::npos;
    char method = static_cast<char>(0xFF);
    if (!user.empty())
        method = offersUser ? 2 : method;
    else
        method = offersNone ? 0 : (offersUser ? 2 : method);
    if (!c.WriteAll(std::string{5, method}) || method == static_cast<char>(0xFF))
        return false;
    if (method == 2) {
        char v[2];
        if (!Read(c, r, v, 2) || v[0] != 1)
            return false;
        r.user.assign(static_cast<unsigned char>(v[1]), '\0');
        if (!r.user.empty() && !Read(c, r, r.user.data(), r.user.size()))
            return false;
        char plen = 0;
        if (!Read(c, r, &plen, 1))
            return false;
        r.password.assign(static_cast<unsigned char>(plen), '\0');
        if (!r.password.empty() && !Read(c, r, r.password.data(), r.password.size()))
            return false;
        // When no user is configured, any credentials sent this way pass.
        const bool good = user.empty() || (r.user == user && r.password == password);
        if (!c.WriteAll(std::string{1, static_cast<char>(good ? 0 : 1)}) || !good)
            return false;
    }
    char req[4];
    if (!Read(c, r, req, 4) || req[0] != 5)
        return false;
    char rep = 0;
    // Address types 1 (IPv4) and 3 (domain name) are read. Any other type gets reply 8, and its
    // address and port are not read.
    if (req[3] == 1) {
        char a[4];
        if (!Read(c, r, a, 4))
            return false;
        r.host = Dotted(a);
    } else if (req[3] == 3) {
        char n = 0;
        if (!Read(c, r, &n, 1))
            return false;
        r.host.assign(static_cast<unsigned char>(n), '\0');
        if (!r.host.empty() && !Read(c, r, r.host.data(), r.host.size()))
            return false;
    } else {
        rep = 8;
    }
    char p[2];
    if (rep == 0) {
        if (!Read(c, r, p, 2))
            return false;
        r.port = ReadPort(p);
    }
    if (rep == 0 && (req[1] != 1 || refuse))
        rep = 2;
    if (rep == 0) {
        target = ConnectTcp(r.host, r.port, kConnect);
        if (target < 0)
            rep = 5;
    }
    std::string reply{5, rep, 0, 1, 0, 0, 0, 0, 0, 0};
    return c.WriteAll(reply) && rep == 0;
}

// Copies bytes both ways until either side closes or errors, or a send writes fewer bytes than
// were read. The 200 ms poll lets Stopping be checked while both sides are idle.
void ProxyServer::Relay(Connection& c, int target)
{
    char buf[16384];
    for (;;) {
        if (c.Stopping())
            return;
        pollfd p[2] = {{c.Fd(), POLLIN, 0}, {target, POLLIN, 0}};
        int n = ::poll(p, 2, 200);
        if (n < 0 && errno != EINTR)
            return;
        for (int i = 0; i < 2; ++i) {
            // Hang-up and error also lead to a recv, which then returns 0 or less and ends the
            // relay.
            if (!(p[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const int from = p[i].fd;
            const int to = i == 0 ? target : c.Fd();
            ssize_t k = ::recv(from, buf, sizeof buf, 0);
            if (k <= 0)
                return;
            if (::send(to, buf, static_cast<std::size_t>(k), MSG_NOSIGNAL) != k)
                return;
        }
    }
}

} // namespace frontsim
