// Short exchanges on the caller's thread against a loopback server thread:
// a whole exchange, every way an answer can go wrong, and connect failures.
#include "CConnectPointSync.h"
#include "CResolver.h"
#include "LoopbackServer.h"
#include "ShortTestProcess.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <functional>
#include <thread>

using quillon::EError;
using namespace std::chrono_literals;

namespace {

// Each test gets a fresh loopback server, a node aimed at its port, and a comm that is initialised
// and handed to the process. The client side runs on the test's thread, and the server side runs
// on serverThread.
class ShortExchange : public ::testing::Test {
protected:
    void SetUp() override
    {
        ConfigureNode(node, "127.0.0.1", server.Port());
        ASSERT_EQ(comm.Init(&node), 0);
        process.SetComm(&comm);
    }
    void TearDown() override
    {
        // DisConnect comes before join because the server thread waits in its one-byte read until
        // the client closes. Joining first would wait out the full 2000 ms.
        comm.DisConnect();
        if (serverThread.joinable())
            serverThread.join();
    }
    void Serve(std::function<void(int)> script)
    {
        // script is captured by copy, so a temporary lambda passed to Serve may end before the
        // thread runs it.
        serverThread = std::thread([this, script] {
            int fd = server.Accept();
            if (fd < 0)
                return;
            script(fd);
            // Hold the connection until the client is done with it.
            LoopbackServer::ReadN(fd, 1, 2000ms);
            ::close(fd);
        });
    }
    // Returns -2 when Connect fails, so a test can tell a failed connection apart from a failed
    // exchange (-1).
    int Exchange(CBroadcastPacket& answer, std::chrono::milliseconds timeout = 2000ms)
    {
        CBroadcastPacket ping("ping");
        ping.AddParameter("value", value);
        if (comm.Connect() != 0)
            return -2;
        return process.SendPacketWithin(ping, answer, timeout);
    }

    LoopbackServer server;
    CConfigImpl node;
    CTcpShortComm comm;
    ShortTestProcess process;
    std::thread serverThread;
    // The explicit length 13 keeps the bytes after the embedded "\0", which the const char*
    // constructor would drop. The echo check therefore covers raw bytes, not a C string.
    std::string value = std::string("GBK 黄金\r\n\0\xff", 13);
};

} // namespace

TEST_F(ShortExchange, WholeExchange)
{
    Serve([](int fd) { ServeOneEcho(fd); });
    CBroadcastPacket answer;
    ASSERT_EQ(Exchange(answer), 0) << quillon::ErrorText(process.GetLastError());
    EXPECT_EQ(answer.GetCmdID(), "pong");
    std::string echo;
    answer.GetParameterVal("echo", echo);
    EXPECT_EQ(echo, value);
    EXPECT_EQ(process.GetLastError(), EError::None);
}

TEST_F(ShortExchange, FaultyAnswers)
{
    struct Case {
        const char* name;
        std::string reply;
        EError error;
    } cases[] = {
        {"letter in the length", "0000001xjunkjunkjunk", EError::BadFrame},
        {"length over the cap", "99999999", EError::BadFrame},
        {"shorter than the minimum", "00000002ab", EError::BadFrame},
        {"cut frame then close", "00000030abc", EError::Closed},
        {"close before any byte", "", EError::Closed},
        {"frame the process refuses", "00000011garbage-abc", EError::Reply},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own server and calls Init again on it, so no two cases share a
        // listener.
        LoopbackServer one;
        ConfigureNode(node, "127.0.0.1", one.Port());
        ASSERT_EQ(comm.Init(&node), 0);
        // 19 is the size of the refused case's whole frame: 8 length digits plus the 11 bytes of
        // "garbage-abc". That case gets past the size checks and fails only in the process
        // (Reply), while "00000002ab", at 10 bytes, is below the minimum (BadFrame).
        process.layout.minFrame = 19;
        // The server reads the whole ping before it writes the reply, then closes at once. The two
        // Closed cases differ only in whether part of a frame arrived before the close.
        std::thread t([&] {
            int fd = one.Accept();
            LoopbackServer::ReadFrame(fd);
            LoopbackServer::Write(fd, c.reply);
            ::close(fd);
        });
        CBroadcastPacket answer;
        EXPECT_EQ(Exchange(answer), -1);
        EXPECT_EQ(process.GetLastError(), c.error) << quillon::ErrorText(process.GetLastError());
        comm.DisConnect();
        t.join();
    }
}

TEST_F(ShortExchange, SilentServerTimesOut)
{
    // The server reads the ping and never writes. A duration from 140 up to 1000 ms shows the
    // exchange ended on the given 150 ms, not on Exchange's 2000 ms default and not at once.
    Serve([](int fd) { LoopbackServer::ReadFrame(fd); });
    CBroadcastPacket answer;
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Exchange(answer, 150ms), -1);
    auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(process.GetLastError(), EError::Timeout);
    EXPECT_GE(took, 140ms);
    EXPECT_LT(took, 1000ms);
}

TEST_F(ShortExchange, ConnectFailures)
{
    server.Close();   // nobody listens on that port any more
    EXPECT_EQ(comm.Connect(), -1);
    EXPECT_EQ(comm.GetLastError(), EError::Connect);
    CBroadcastPacket ping("ping"), answer;
    // SendPacket on a comm whose Connect failed returns -1.
    EXPECT_EQ(process.SendPacket(ping, answer, 1), -1) << "no connection";

    CTcpShortComm unset;
    EXPECT_EQ(unset.Connect(), -1);
    EXPECT_EQ(unset.GetLastError(), EError::NotConfigured);
}

// Refused settings fail Init and leave nothing of the earlier server: the
// connection never goes on talking to it.
TEST_F(ShortExchange, RefusedReconfigurationForgetsTheEarlierServer)
{
    // The stub resolves only "front.test", to the loopback address; every other name, such as
    // "no.such.host", fails.
    CResolver::SetLookup([](const std::string& host, in_addr& out) {
        return host == "front.test" && ::inet_pton(AF_INET, "127.0.0.1", &out) == 1;
    });
    struct Case {
        const char* ip;
        const char* port;
    } bad[] = {{"", "80"},           {"127.0.0.1", ""},      {"127.0.0.1", "0"},     {"127.0.0.1", "-80"},
               {"127.0.0.1", "65536"}, {"127.0.0.1", "12ab"}, {"127.0.0.1", " 80"},   {"127.0.0.1", "+80"},
               {"127.0.0.1", "99999999999999999999"},       {"no.such.host", "80"}, {"1.2.3", "80"}};
    // Each round first gives comm a working server. After the refused Init, a Connect failing with
    // NotConfigured shows that the working address was dropped.
    for (const auto& c : bad) {
        ConfigureNode(node, "127.0.0.1", server.Port());
        ASSERT_EQ(comm.Init(&node), 0);
        CConfigImpl n;
        n.SetProperty("ip", c.ip);
        n.SetProperty("port", c.port);
        EXPECT_EQ(comm.Init(&n), -1) << c.ip << ":" << c.port;
        EXPECT_EQ(comm.Connect(), -1) << c.ip << ":" << c.port;
        EXPECT_EQ(comm.GetLastError(), EError::NotConfigured) << c.ip << ":" << c.port;
    }

    // A name that resolves is taken, and the exchange reaches its address.
    ConfigureNode(node, "front.test", server.Port());
    ASSERT_EQ(comm.Init(&node), 0);
    // The stub is removed before the exchange, which must still reach the server at the address
    // Init took from "front.test".
    CResolver::SetLookup(nullptr);
    Serve([](int fd) { ServeOneEcho(fd); });
    CBroadcastPacket answer;
    EXPECT_EQ(Exchange(answer), 0) << quillon::ErrorText(process.GetLastError());
}

// A positive time-out is used as given; 0 stands for the 60-second default
// (taken literally it would fail every exchange at once).
TEST_F(ShortExchange, ZeroTimeoutMeansTheDefault)
{
    Serve([](int fd) { ServeOneEcho(fd); });
    // SendPacket is called directly here because its time-out is in whole seconds, so 0 and 1 can
    // be passed. Exchange takes milliseconds.
    ASSERT_EQ(comm.Connect(), 0);
    CBroadcastPacket ping("ping"), answer;
    ping.AddParameter("value", value);
    EXPECT_EQ(process.SendPacket(ping, answer, 0), 0) << quillon::ErrorText(process.GetLastError());
    comm.DisConnect();
    // serverThread must be joined before Serve assigns to it again, because assigning to a
    // joinable std::thread calls std::terminate.
    serverThread.join();

    Serve([](int fd) { LoopbackServer::ReadFrame(fd); });   // never answers
    ASSERT_EQ(comm.Connect(), 0);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(process.SendPacket(ping, answer, 1), -1);
    EXPECT_EQ(process.GetLastError(), EError::Timeout);
    // The server never answers, so the exchange ends only when its limit runs out. At least 990 ms
    // shows that 1 was taken as one second.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 990ms) << "one second, not the default";
}

namespace {

// A short connection point as a program builds one on the framework.
class EchoPoint : public CConnectPointSync {
public:
    int Init(CConfig* node) override { return m_comm.Init(node) == 0 ? 0 : -1; }
    int SendPacket(CPacket& request, CPacket& answer, unsigned int timeout) override
    {
        // Exchange comes from the base class. The test below shows it connecting, exchanging and
        // disconnecting on every call.
        return Exchange(m_comm, m_process, request, answer, timeout);
    }
    CTcpShortComm m_comm;
    ShortTestProcess m_process;
};

} // namespace

TEST(ShortPoint, ConnectsExchangesAndDisconnectsPerRequest)
{
    LoopbackServer server;
    std::thread t([&] {
        // There are two accepts, one per request, because the point opens a new connection each
        // time.
        for (int i = 0; i < 2; ++i) {
            int fd = server.Accept();
            ServeOneEcho(fd);
            LoopbackServer::ReadN(fd, 1, 2000ms);   // the point closes after its answer
            ::close(fd);
        }
    });
    CConfigImpl node;
    ConfigureNode(node, "127.0.0.1", server.Port());
    EchoPoint point;
    ASSERT_EQ(point.Init(&node), 0);
    for (const char* value : {"first", "second"}) {
        CBroadcastPacket ping("ping"), answer;
        ping.AddParameter("value", value);
        ASSERT_EQ(point.SendPacket(ping, answer, 5), 0);
        std::string echo;
        answer.GetParameterVal("echo", echo);
        EXPECT_EQ(echo, value);
        EXPECT_FALSE(point.m_comm.IsConnected());
    }
    t.join();
    server.Close();
    CBroadcastPacket ping("ping"), answer;
    // With the listener closed, the next request fails at connect, and SendPacket returns -1.
    EXPECT_EQ(point.SendPacket(ping, answer, 5), -1) << "connect failure";
}
