// Proxy handshakes of the short connection against a fake proxy thread that
// records what it receives, answers or refuses each step, and then serves the
// exchange itself.
#include "CProxyHandshake.h"
#include "FakeProxy.h"
#include "LoopbackServer.h"
#include "ShortTestProcess.h"

#include <gtest/gtest.h>

#include <thread>

using quillon::EError;
using namespace std::chrono_literals;

namespace {

// Result and error of Connect (or of the later exchange), the bytes the fake proxy received, and
// the echoed value.
struct ProxyRun {
    int result = 0;
    EError error = EError::None;
    std::string seen;
    std::string echo;
};

// Runs one connection through a fake proxy of the given type and mode, and sends one ping through
// it if the handshake succeeded.
ProxyRun Through(int type, const std::string& target, const std::string& user, const std::string& password, Mode mode)
{
    LoopbackServer proxy;
    ProxyRun run;
    std::thread t([&] { PlayProxy(proxy, type, mode, run.seen, [](int fd) { ServeOneEcho(fd); }); });
    CConfigImpl node;
    // Port 4321 is never connected to; it only appears inside the handshake bytes.
    ConfigureNode(node, target, 4321);   // only named in the handshake
    CTcpShortComm comm;
    comm.Init(&node);
    // Silent mode gets a 100 ms second timeout, so a proxy that never answers fails fast with
    // Timeout.
    comm.SetTimeouts(2000ms, mode == Mode::Silent ? 100ms : 2000ms);
    comm.SetProxy(type, "127.0.0.1", proxy.Port(), user, password);
    ShortTestProcess process;
    process.SetComm(&comm);
    run.result = comm.Connect();
    run.error = comm.GetLastError();
    if (run.result == 0) {
        CBroadcastPacket ping("ping"), answer;
        ping.AddParameter("value", "through");
        run.result = process.SendPacketWithin(ping, answer, 2000ms);
        answer.GetParameterVal("echo", run.echo);
    }
    // DisConnect and join run whether or not Connect succeeded, so the proxy thread is always
    // joined before the run is returned.
    comm.DisConnect();
    t.join();
    return run;
}

std::string Port(int port)
{
    // Two bytes, high byte first; for 4321 = 0x10E1 this gives 16 and 225.
    return Bytes({(port >> 8) & 0xFF, port & 0xFF});
}

} // namespace

TEST(ShortProxy, HandshakesWithAndWithoutCredentials)
{
    const std::string longUser(60, 'u');
    const std::string loopback = Bytes({127, 0, 0, 1});
    struct Case {
        const char* name;
        int type;
        const char* target;
        std::string user, password;
        std::string handshake;
    } cases[] = {
        {"http", 1, "127.0.0.1", "", "",
         "CONNECT 127.0.0.1:4321 HTTP/1.1\r\nHost: 127.0.0.1:4321\r\n\r\n"},
        {"http with credentials", 1, "127.0.0.1", "user", "pass",
         "CONNECT 127.0.0.1:4321 HTTP/1.1\r\nHost: 127.0.0.1:4321\r\n"
         "Authorization: Basic dXNlcjpwYXNz\r\nProxy-Authorization: Basic dXNlcjpwYXNz\r\n\r\n"},
        {"socks4 resolves the host", 2, "localhost", "", "", Bytes({4, 1}) + Port(4321) + loopback + Bytes({0})},
        {"socks4 with user id", 2, "127.0.0.1", "user", "pass",
         Bytes({4, 1}) + Port(4321) + loopback + "user" + Bytes({0})},
        {"socks5", 3, "127.0.0.1", "", "", Bytes({5, 1, 0, 5, 1, 0, 1}) + loopback + Port(4321)},
        {"socks5 with credentials", 3, "127.0.0.1", "user", "pw",
         Bytes({5, 2, 2, 0, 1, 4}) + "user" + Bytes({2}) + "pw" + Bytes({5, 1, 0, 1}) + loopback + Port(4321)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProxyRun run = Through(c.type, c.target, c.user, c.password, Mode::Accept);
        EXPECT_EQ(run.result, 0) << quillon::ErrorText(run.error);
        EXPECT_EQ(run.seen, c.handshake);
        // The echo arrives intact only if the proxy's own reply was consumed and not left in front
        // of the answer frame.
        EXPECT_EQ(run.echo, "through") << "the proxy's reply must not stay in the stream";
    }
}

TEST(ShortProxy, LongCredentialsStayOnOneBase64Line)
{
    const std::string user(60, 'u'), password(40, 'p');
    std::string request = CProxyHandshake::HttpRequest(tagProxyInfo{1, "", 0, user, password}, "h", 1);
    auto line = request.find("Proxy-Authorization: Basic ");
    ASSERT_NE(line, std::string::npos);
    auto end = request.find("\r\n", line);
    // The user (60) plus ":" plus the password (40) is 101 bytes, which base64 turns into ceil(101
    // / 3) * 4 = 136 characters with no line break.
    EXPECT_EQ(end - line, std::string("Proxy-Authorization: Basic ").size() + 136u) << "101 bytes, 136 characters";
}

TEST(ShortProxy, RefusalsAndSilenceFailCleanly)
{
    struct Case {
        const char* name;
        int type;
        std::string user;
        Mode mode;
        EError error;
    } cases[] = {
        {"http 407", 1, "", Mode::Refuse, EError::ProxyRefused},
        {"socks4 0x5B", 2, "", Mode::Refuse, EError::ProxyRefused},
        {"socks5 no acceptable method", 3, "", Mode::Refuse, EError::ProxyRefused},
        {"socks5 bad credentials", 3, "user", Mode::RefuseAuth, EError::ProxyRefused},
        {"socks5 request refused", 3, "", Mode::RefuseReply, EError::ProxyRefused},
        {"http silent", 1, "", Mode::Silent, EError::Timeout},
        {"socks5 silent", 3, "", Mode::Silent, EError::Timeout},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProxyRun run = Through(c.type, "127.0.0.1", c.user, "pw", c.mode);
        EXPECT_EQ(run.result, -1);
        EXPECT_EQ(run.error, c.error) << quillon::ErrorText(run.error);
    }
}

TEST(ShortProxy, OverlongCredentialsAreRefusedBeforeSending)
{
    // A 256-byte user does not fit the one-byte length of the SOCKS5 credential step (at most
    // 255), so the attempt fails before any byte is written.
    ProxyRun run = Through(3, "127.0.0.1", std::string(256, 'u'), "pw", Mode::Silent);
    EXPECT_EQ(run.result, -1);
    EXPECT_EQ(run.error, EError::ProxyRefused);
    EXPECT_EQ(run.seen, "") << "nothing reached the proxy";
    // The same limit applies to a 256-byte password.
    run = Through(3, "127.0.0.1", "u", std::string(256, 'p'), Mode::Silent);
    EXPECT_EQ(run.error, EError::ProxyRefused);
}

// Only types 1 to 3 speak to a proxy; any other type means no handshake at
// all, so the connection goes on as it is.
TEST(ShortProxy, OtherTypesSendNothingAndSucceed)
{
    for (int type : {0, 4, 17, -1}) {
        int pair[2];
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair), 0);
        tagProxyInfo proxy;
        proxy.type = type;
        proxy.user = "u";
        proxy.password = "p";
        EXPECT_EQ(CProxyHandshake::Run(pair[0], proxy, "127.0.0.1", 4321, 100ms), EError::None) << type;
        // A 1 ms read that returns nothing shows the handshake wrote no bytes for this type.
        EXPECT_EQ(LoopbackServer::ReadN(pair[1], 1, 1ms), "") << "type " << type << ": nothing was sent";
        ::close(pair[0]);
        ::close(pair[1]);
    }
}
