// The broadcast connection's process on a socket pair, with the timer
// manager's clock driven by hand: the heartbeat period, proxy types without
// a handshake, and the close of a socket left over at stop.
#include "CBroadcastPacket.h"
#include "CProcessInterfaceYC.h"
#include "CProtocolCommClientImp.h"
#include "CSelectorIo.h"
#include "CommTestSupport.h"
#include "Config.h"
#include "SessionInfo.h"
#include "VellTimerMgr.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// A timer manager without a thread: Tick() is one pass of its loop, one
// second later on its own clock.
class ManualTimerMgr : public CVellTimerMgr {
public:
    ManualTimerMgr() { MarkTickStart(); }
    void Tick()
    {
        m_nowMs += 1000;
        OnTimeout();
        MarkTickStart();
    }

protected:
    unsigned long Min() override { return 1; }
    int TimerWait(unsigned long) override { return 0; }
    int End() override { return 0; }
    long long NowMs() const override { return m_nowMs; }

private:
    long long m_nowMs = 7000000;
};

class BroadcastLink : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedProxy = proxySettings;
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0);
        node.SetProperty("user_id", "U7");
        node.SetProperty("user_type", "2");
    }
    void TearDown() override
    {
        ::close(fds[1]);
        proxySettings = m_savedProxy;
    }
    // The command of the next whole frame already in the socket, "<none>" when
    // there is none.
    std::string Pending()
    {
        pollfd ready{fds[1], POLLIN, 0};
        if (::poll(&ready, 1, 0) != 1)
            return "<none>";
        CBroadcastPacket p;
        const std::string frame = commtest::ReadFrame(fds[1]);
        if (frame.empty() || p.Decode(frame.data(), static_cast<unsigned>(frame.size())) != 0)
            return "<none>";
        return p.GetCmdID();
    }

    int fds[2] = {-1, -1};
    CConfigImpl node;
    ProxySettings m_savedProxy;
};

TEST_F(BroadcastLink, SilentLinkGetsAHeartbeatEverySixteenTicks)
{
    ManualTimerMgr mgr;
    CProcessInterfaceYC yc;
    yc.UseTimerManager(&mgr);
    proxySettings = ProxySettings{};
    yc.Init(&node);
    yc.SetSocketID(fds[0]);
    ASSERT_EQ(yc.OnConnect(), 0);
    const std::string frame = commtest::ReadFrame(fds[1]);
    ASSERT_FALSE(frame.empty()) << "the login goes first";

    std::vector<int> heartbeats;
    for (int tick = 1; tick <= 64; ++tick) {
        mgr.Tick();
        while (Pending() == "ConnectTest")
            heartbeats.push_back(tick);
    }
    // The first timer call finds the login's traffic fresh and sends nothing.
    ASSERT_GE(heartbeats.size(), 3u);
    for (std::size_t i = 1; i < heartbeats.size(); ++i)
        EXPECT_EQ(heartbeats[i] - heartbeats[i - 1], 16) << "heartbeat " << i;
    EXPECT_LE(heartbeats[0], 32);
    yc.CloseSocket();
}

TEST_F(BroadcastLink, ProxyTypesWithoutAHandshakeSendTheLoginFirst)
{
    for (int type : {4, 9, -1}) {
        int pair[2];
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair), 0);
        ManualTimerMgr mgr;
        CProcessInterfaceYC yc;
        yc.UseTimerManager(&mgr);
        proxySettings = ProxySettings{};
        proxySettings.type = type;
        proxySettings.address = "127.0.0.1";
        proxySettings.port = 8080;
        proxySettings.user = "me";
        proxySettings.password = "pw";
        proxySettings.targetHost = "10.1.2.3";
        proxySettings.targetPort = 9100;
        yc.Init(&node);
        yc.SetSocketID(pair[0]);
        EXPECT_EQ(yc.OnConnect(), 0) << "type " << type;
        CBroadcastPacket login;
        const std::string frame = commtest::ReadFrame(pair[1]);
        ASSERT_FALSE(frame.empty()) << "type " << type;
        ASSERT_EQ(login.Decode(frame.data(), static_cast<unsigned>(frame.size())), 0) << "type " << type;
        std::string user;
        login.GetParameterVal("user_id", user);
        EXPECT_EQ(user, "U7") << "type " << type;
        yc.CloseSocket();
        ::close(pair[1]);
    }
}

// A process that still holds a socket when the connection stops has it
// closed; a close that the system refuses is logged.
TEST_F(BroadcastLink, StopClosesALeftoverSocketAndLogsARefusedClose)
{
    commtest::LogCapture::Instance().Clear();
    node.SetProperty("ip", "127.0.0.1");
    node.SetProperty("port", "9");
    proxySettings = ProxySettings{};
    CProtocolCommClientImp comm;
    ASSERT_EQ(comm.Init(&node), 0);
    ASSERT_EQ(comm.OnConnect(fds[0], "127.0.0.1", 1, "127.0.0.1", 9, 0), 0);
    ASSERT_NE(comm.Process(), nullptr);

    // Swap in a descriptor number that can never be open, so the close fails.
    rlimit lim{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &lim), 0);
    CSelectorIo::Instance()->Unwatch(fds[0]);
    comm.Process()->SetSocketID(static_cast<int>(std::min<rlim_t>(lim.rlim_cur, 1 << 30)));
    comm.Stop();
    EXPECT_EQ(comm.Process()->SocketID(), -1);
    EXPECT_TRUE(commtest::LogCapture::Instance().Contains("ProtocolCommCli closed scoekt:"));
    EXPECT_TRUE(commtest::LogCapture::Instance().Contains("closesocket err"));
    comm.Finish();
}

} // namespace
