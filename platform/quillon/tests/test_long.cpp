// The long connection against a loopback server thread: connect event,
// frames in pieces, heartbeat answer, sending, close and reconnection,
// refusal of a bad length, proxy handshake, timers and a clean stop.
#include "FakeProxy.h"
#include "LongTestComm.h"
#include "LoopbackServer.h"

#include "Config.h"
#include "VellTimerMgrImp.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/socket.h>

#include <algorithm>

using namespace std::chrono_literals;

namespace {

std::string Frame(const std::string& cmd, const std::string& key = "", const std::string& value = "")
{
    CBroadcastPacket p(cmd);
    // With no key, the frame carries the command alone.
    if (!key.empty())
        p.AddParameter(key, value);
    unsigned len = 0;
    const char* data = p.Encode(len);
    return std::string(data, len);
}

// The connected state follows the process's connect event on the selector thread.
bool BecomesConnected(const CProtocolCommClient& comm)
{
    auto deadline = std::chrono::steady_clock::now() + 2s;
    // Polls every millisecond for up to two seconds.
    while (comm.GetConnState() != 1 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    return comm.GetConnState() == 1;
}

std::string CmdOf(const std::string& frame)
{
    CBroadcastPacket p;
    // A decode failure yields a marker that no expected command equals, so the comparison fails
    // readably.
    return p.Decode(frame.data(), static_cast<unsigned>(frame.size())) == 0 ? p.GetCmdID() : "<bad>";
}

class LongConnection : public ::testing::Test {
protected:
    void SetUp() override
    {
        node.SetProperty("ip", "127.0.0.1");
        node.SetProperty("port", std::to_string(server.Port()));
        // A short reconnect interval lets the reconnections below happen within the WaitFor
        // limits.
        node.SetProperty("reconnect_interval", "20");
        comm.Bind(&point);
        ASSERT_EQ(comm.Init(&node), 0);
    }
    void TearDown() override
    {
        // Finish runs before the server-side descriptors are closed, and it must leave the shared
        // selector stopped (checked below).
        comm.Finish();
        for (int fd : fds)
            ::close(fd);
        EXPECT_FALSE(CSelectorIo::Instance()->IsRunning()) << "the selector thread was joined";
    }
    int Accept()
    {
        int fd = server.Accept();
        if (fd >= 0)
            fds.push_back(fd);
        return fd;
    }

    EventLog log;
    TestPoint point{log};
    TestComm comm{log};
    LoopbackServer server;
    CConfigImpl node;
    std::vector<int> fds;
};

} // namespace

TEST_F(LongConnection, ReceivesSendsAndReconnects)
{
    ASSERT_EQ(comm.Start(), 0);
    int fd = Accept();
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(log.WaitFor("connect"));
    EXPECT_TRUE(BecomesConnected(comm));
    EXPECT_EQ(comm.GetStage(), CAction::STAGE_RUNNING);

    // A quotation cut in two writes, then a heartbeat.
    std::string quote = Frame("onRecvSpotQuotation", "last", "401.25");
    // The first piece ends inside the 8-digit head, so the reader has to join the head across two
    // reads; the second write carries the rest of the quote plus a whole heartbeat frame.
    LoopbackServer::Write(fd, quote.substr(0, 5));
    LoopbackServer::Write(fd, quote.substr(5) + Frame("ConnectTest"));
    ASSERT_TRUE(log.WaitFor("packet:onRecvSpotQuotation"));
    // The heartbeat is answered with ConnectTestRsp on the same socket.
    EXPECT_EQ(CmdOf(LoopbackServer::ReadFrame(fd)), "ConnectTestRsp");
    EXPECT_EQ(log.Count("packet:ConnectTest"), 0) << "heartbeats are answered, not passed up";

    CBroadcastPacket hello("hello");
    ASSERT_TRUE(BecomesConnected(comm));
    EXPECT_EQ(comm.SendPacket(hello), 0);
    EXPECT_EQ(CmdOf(LoopbackServer::ReadFrame(fd)), "hello");

    unsigned long framesIn = 0, bytesIn = 0, packetsOut = 0, bytesOut = 0;
    comm.process->GetFlowStatics(framesIn, bytesIn, packetsOut, bytesOut);
    // Two frames came in (the quote and the heartbeat) and two went out (ConnectTestRsp and
    // hello), and the byte counts are their encoded sizes.
    EXPECT_EQ(framesIn, 2u);
    EXPECT_EQ(bytesIn, quote.size() + Frame("ConnectTest").size());
    EXPECT_EQ(packetsOut, 2u);
    EXPECT_EQ(bytesOut, Frame("ConnectTestRsp").size() + Frame("hello").size());

    // The server goes away: close event, then a new connection on the same process.
    TestProcess* first = comm.process.get();
    ::shutdown(fd, SHUT_RDWR);
    ASSERT_TRUE(log.WaitFor("close"));
    int again = Accept();
    ASSERT_GE(again, 0);
    // The second connect event; the reconnection reuses the same process object (checked next).
    ASSERT_TRUE(log.WaitFor("connect", 2));
    EXPECT_EQ(comm.process.get(), first);
    LoopbackServer::Write(again, Frame("onRecvRtnSpotOrder"));
    EXPECT_TRUE(log.WaitFor("packet:onRecvRtnSpotOrder"));

    // A refused length closes the connection; nothing of it is passed up.
    LoopbackServer::Write(again, "0000x001" + Frame("notDelivered"));
    ASSERT_TRUE(log.WaitFor("close", 2));
    EXPECT_EQ(log.Count("packet:notDelivered"), 0);
    ASSERT_GE(Accept(), 0);
    ASSERT_TRUE(log.WaitFor("connect", 3));

    comm.Stop();
    // Three closes: the shutdown, the refused length and the stop.
    EXPECT_EQ(log.Count("close"), 3) << "stopping closes the connection";
    EXPECT_EQ(comm.GetConnState(), 2);
    EXPECT_EQ(comm.GetStage(), CAction::STAGE_STOPPING);
    EXPECT_EQ(comm.SendPacket(hello), -1);
    EXPECT_EQ(CSelectorIo::Instance()->Users(), 0);
}

TEST_F(LongConnection, DisconnectFromAnotherThreadReconnects)
{
    ASSERT_EQ(comm.Start(), 0);
    ASSERT_GE(Accept(), 0);
    ASSERT_TRUE(log.WaitFor("connect"));
    // Disconnect is called from a thread that is not the selector thread, then joined before the
    // close is awaited.
    std::thread([&] { comm.process->Disconnect(); }).join();
    ASSERT_TRUE(log.WaitFor("close"));
    ASSERT_GE(Accept(), 0);
    EXPECT_TRUE(log.WaitFor("connect", 2));
}

TEST_F(LongConnection, StopWhileNobodyListens)
{
    // With the listener closed, every connect attempt fails.
    server.Close();
    ASSERT_EQ(comm.Start(), 0);
    EXPECT_FALSE(log.WaitFor("connect", 1, 100ms));
    auto start = std::chrono::steady_clock::now();
    comm.Stop();
    // Stop must return promptly even while connection attempts keep failing, and no close event is
    // reported because nothing ever connected.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);
    EXPECT_EQ(log.Count("close"), 0);
}

TEST_F(LongConnection, ThroughSocks5ProxyWithCredentials)
{
    LoopbackServer proxy;
    // The node points at the proxy, so Init runs again after SetUp; the real target is named only
    // in the handshake.
    node.SetProperty("port", std::to_string(proxy.Port()));
    ASSERT_EQ(comm.Init(&node), 0);
    comm.proxy = tagProxyInfo{3, "127.0.0.1", proxy.Port(), "user", "secret"};
    comm.target = "127.0.0.1";
    comm.targetPort = 4321;
    std::string seen;
    std::thread t([&] {
        PlayProxy(proxy, 3, Mode::Accept, seen, [](int fd) {
            LoopbackServer::Write(fd, Frame("onRecvSpotQuotation"));
        });
    });
    ASSERT_EQ(comm.Start(), 0);
    EXPECT_TRUE(log.WaitFor("packet:onRecvSpotQuotation"));
    comm.Stop();
    t.join();
    // A SOCKS5 greeting offering two methods, username/password (2) and none (0), because
    // credentials were given.
    EXPECT_EQ(seen.substr(0, 4), Bytes({5, 2, 2, 0}));
    EXPECT_NE(seen.find("secret"), std::string::npos);
}

TEST(ProcessTimer, UsesTheProcessWideManagerByDefault)
{
    EventLog log;
    TestProcess process(log);
    CVellTimerMgrImp* mgr = CSingleton<CVellTimerMgrImp>::Instance();
    ASSERT_NE(mgr, nullptr);
    unsigned long interval = 16;
    ASSERT_EQ(process.CreateTimer(interval), 0);
    EXPECT_TRUE(process.HasTimer());
    // An interval of 16 is stored as a span of 15, since an entry fires every span + 1 ticks.
    EXPECT_NE(mgr->ToString().find(process.TimerKey() + " ulSpan:15 "), std::string::npos)
        << "a kept entry runs every span + 1 ticks";
    process.DestroyTimer();
    EXPECT_FALSE(process.HasTimer());
    EXPECT_EQ(mgr->ToString().find(process.TimerKey()), std::string::npos);
}

TEST(LongProcess, CloseSocketReportsARefusedClose)
{
    EventLog log;
    TestProcess process(log);
    // With no socket set, CloseSocket has nothing to close and still reports success.
    EXPECT_EQ(process.CloseSocket(), 0) << "nothing to close";
    int pair[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    process.SetSocketID(pair[0]);
    EXPECT_EQ(process.CloseSocket(), 0);
    EXPECT_EQ(process.SocketID(), -1);

    ::close(pair[1]);
    // A descriptor number at the process's limit can never be open.
    rlimit lim{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &lim), 0);
    // A descriptor number equal to the soft limit (capped at 1 << 30 so it fits an int) cannot be
    // open, so close fails; the socket id is cleared anyway.
    process.SetSocketID(static_cast<int>(std::min<rlim_t>(lim.rlim_cur, 1 << 30)));
    EXPECT_EQ(process.CloseSocket(), -1);
    EXPECT_EQ(process.SocketID(), -1);
}
