// The broadcast connection against the simulated front end: login,
// heartbeats both ways, hand-over of broadcasts to the registered receiver,
// the connection-state messages, and reconnection after every way a
// connection can be lost.
#include "E2eEnv.h"

#include "CBroadcastPacket.h"
#include "CProcessInterfaceYC.h"
#include "CProtocolCommClientImp.h"
#include "CProtocolCpCli.h"
#include "Config.h"
#include "SessionInfo.h"

#include <gtest/gtest.h>

using namespace e2e;
using namespace std::chrono_literals;

namespace {

// Collects what the communication layer hands over on its receiving thread, and lets the test
// thread wait until a given number of packets is held.
class Receiver : public CommHandler::CPacketReceiver {
public:
    int OnRecvPacket(CPacket& packet) override
    {
        // Pair packets are copied with their parameters; any other packet is kept by its command
        // id only.
        auto* pairs = dynamic_cast<CPairPacket*>(&packet);
        {
            std::lock_guard<std::mutex> g(m_lock);
            m_packets.push_back(pairs ? CBroadcastPacket(*pairs) : CBroadcastPacket(packet.GetCmdID()));
        }
        // Waiters are woken after the lock is released; the predicate in Wait rechecks the size
        // under the lock.
        m_cv.notify_all();
        return 0;
    }
    std::vector<CBroadcastPacket> Packets()
    {
        std::lock_guard<std::mutex> g(m_lock);
        return m_packets;
    }
    // Count is the total held, not the number of new packets, so callers add what was there
    // before; returns false when the time runs out.
    bool Wait(std::size_t count, std::chrono::milliseconds within)
    {
        std::unique_lock<std::mutex> g(m_lock);
        return m_cv.wait_for(g, within, [&] { return m_packets.size() >= count; });
    }
    void Clear()
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_packets.clear();
    }

private:
    std::mutex m_lock;
    std::condition_variable m_cv;
    std::vector<CBroadcastPacket> m_packets;
};

// A single receiver for the whole test program, because it stays registered with the shared
// communication object across tests; each SetUp empties it.
Receiver& TheReceiver()
{
    static Receiver r;
    return r;
}

// The encoded bytes of a packet, with n the length Encode reports, for pushing as raw data or
// cutting in two.
std::string Encoded(CBroadcastPacket p)
{
    unsigned int n = 0;
    const char* d = p.Encode(n);
    return std::string(d, n);
}

class Broadcast : public ::testing::Test {
protected:
    // The IFYC node's port is pointed at this test's broadcast server before the interface is
    // opened; SetUp then waits for the server's login and the first connection-state message.
    void SetUp() override
    {
        env.Reset();
        env.Comm().RegisterReceiver(&TheReceiver());
        TheReceiver().Clear();
        CConfig* node = env.Comm().GetConfig()->GetProperties("IFYC");
        ASSERT_NE(node, nullptr);
        node->SetProperty("port", std::to_string(server.Port()));
        ASSERT_EQ(env.Comm().OpenInterfaceYC("127.0.0.1", "e2e-user"), 0);
        // Reset left the front end without any connection: this one is ours.
        ASSERT_TRUE(server.WaitLoggedIn(1, kPatience));
        ASSERT_TRUE(env.Messages().WaitConnStates(1, kPatience));
    }

    void TearDown() override
    {
        // GetYC is checked because SetUp may have failed before the interface was opened.
        if (CProtocolCpCli* yc = env.Comm().GetYC())
            yc->Stop();
    }

    CProcessInterfaceYC* Process()
    {
        // Null when the connection's comm is not the client implementation.
        auto* comm = dynamic_cast<CProtocolCommClientImp*>(env.Comm().GetYC()->GetComm());
        return comm ? comm->Process() : nullptr;
    }

    // Everything the server sent before `marker` has been handled by the
    // client once the receiver holds the marker.
    void Flush()
    {
        // Waiting for a single connection first makes sure the marker goes to the live connection;
        // the packet count taken before it lets Wait look for exactly one more.
        WaitForOneConnection();
        const std::size_t before = TheReceiver().Packets().size();
        CBroadcastPacket marker("onFlushMarker");
        ASSERT_EQ(server.PushRaw(Encoded(marker)), 1);
        ASSERT_TRUE(TheReceiver().Wait(before + 1, kPatience));
    }

    // After the client lost a connection the front end may still hold the
    // old one for a while (its reader has not seen the close yet); whatever
    // it pushes must reach only the live one.
    void WaitForOneConnection()
    {
        ASSERT_TRUE(E2eEnv::WaitUntil([&] { return server.Connections() == 1; }, kPatience))
            << server.Connections() << " connections";
    }

    void ExpectReconnected()
    {
        // Two logins in all, the one from SetUp and the reconnection; the connection states are
        // the first one, the loss and the new connection, posted in that order.
        ASSERT_TRUE(server.WaitLogins(2, kPatience));
        ASSERT_TRUE(env.Messages().WaitConnStates(3, kPatience));
        EXPECT_EQ(env.Messages().ConnStates(), (std::vector<std::uintptr_t>{1, 2, 1}));
        WaitForOneConnection();
        EXPECT_EQ(server.LoggedIn(), 1);
        EXPECT_EQ(server.Logins(), 2);
        // Broadcasts flow again on the new connection.
        CBroadcastPacket p("onRecvSpotQuotation");
        p.AddParameter("seq", std::string("after"));
        TheReceiver().Clear();
        ASSERT_EQ(server.Push(p), 1);
        ASSERT_TRUE(TheReceiver().Wait(1, kPatience));
        const auto got = TheReceiver().Packets();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].GetCmdID(), "onRecvSpotQuotation");
        std::string seq;
        got[0].GetParameterVal("seq", seq);
        EXPECT_EQ(seq, "after");
    }

    E2eEnv& env = E2eEnv::Get();
    frontsim::BroadcastServer& server = env.Sim().Broadcast();
};

TEST_F(Broadcast, LoginCarriesTheNodeValuesAndPostsTheState)
{
    const auto received = server.Received();
    ASSERT_EQ(received.size(), 1u);
    const CBroadcastPacket& login = received[0];
    // The login request carries no command id, and its user_key is all digits and at most 9999.
    EXPECT_EQ(login.GetCmdID(), "");
    std::string v;
    ASSERT_EQ(login.GetParameterVal("user_key", v), 0);
    ASSERT_FALSE(v.empty());
    EXPECT_EQ(v.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_LE(std::stoi(v), 9999);
    login.GetParameterVal("user_type", v);
    EXPECT_EQ(v, "1");
    login.GetParameterVal("user_id", v);
    EXPECT_EQ(v, "e2e-user");
    login.GetParameterVal("again_flag", v);
    EXPECT_EQ(v, "0");

    // Flush makes sure the login answer has been handled before IsLogin is read.
    Flush();
    ASSERT_NE(Process(), nullptr);
    EXPECT_TRUE(Process()->IsLogin());
    const auto messages = env.Messages().Messages();
    ASSERT_FALSE(messages.empty());
    // The first message is connection state 1, posted to the registered connection-state window.
    EXPECT_EQ(messages[0].message, WM_HJ_CONN_STATE);
    EXPECT_EQ(messages[0].wParam, 1u);
    EXPECT_EQ(messages[0].lParam, 0);
    EXPECT_TRUE(messages[0].posted);
    EXPECT_EQ(messages[0].wnd, g_hConnStateWnd.load());
    // Login answers never reach the receivers.
    for (const auto& p : TheReceiver().Packets())
        EXPECT_NE(p.GetCmdID(), "RspLogin");
}

TEST_F(Broadcast, OnlyCode0000LogsIn)
{
    // Each code is tried on a new connection: closing it makes the client reconnect and log in
    // against the new answer, which gives two connection-state messages after Clear; only "0000"
    // logs in, while a longer code or an empty one does not.
    for (const char* code : {"0001", "00000", "", "0000"}) {
        server.SetLoginAnswer(code, "答复");
        env.Messages().Clear();
        server.ClearRecords();
        server.CloseConnections();
        ASSERT_TRUE(env.Messages().WaitConnStates(2, kPatience)) << code;
        ASSERT_TRUE(server.WaitLogins(1, kPatience)) << code;
        Flush();
        EXPECT_EQ(Process()->IsLogin(), std::string(code) == "0000") << code;
    }
}

TEST_F(Broadcast, ServerHeartbeatIsAnsweredAndNotHandedOver)
{
    // The heartbeat went out on one connection; Flush then shows it was handled before the
    // receiver is checked.
    ASSERT_EQ(server.SendConnectTest(), 1);
    ASSERT_TRUE(server.WaitReceived("ConnectTestRsp", 1, kPatience));
    Flush();
    for (const auto& p : TheReceiver().Packets())
        EXPECT_NE(p.GetCmdID(), "ConnectTest");
}

TEST_F(Broadcast, ClientHeartbeatAfterAQuietTick)
{
    Flush();   // something arrived: the next tick only counts
    CProcessInterfaceYC* yc = Process();
    ASSERT_NE(yc, nullptr);
    // Passed to OnTimer as a variable; the last line checks that it comes back unchanged.
    unsigned long interval = CProcessInterfaceYC::kHeartbeatSeconds;
    EXPECT_EQ(yc->OnTimer(interval), 0);
    EXPECT_EQ(server.CountReceived("ConnectTest"), 0);
    EXPECT_EQ(yc->OnTimer(interval), 0);   // a quiet tick: heartbeat
    ASSERT_TRUE(server.WaitReceived("ConnectTest", 1, kPatience));
    // The answer resets the idle count.
    EXPECT_TRUE(E2eEnv::WaitUntil([&] { return yc->IdleTicks() == 0; }, kPatience));
    EXPECT_EQ(interval, CProcessInterfaceYC::kHeartbeatSeconds);
}

TEST_F(Broadcast, LongSilenceClosesAndReconnects)
{
    server.SetAnswerHeartbeat(false);
    CProcessInterfaceYC* yc = Process();
    ASSERT_NE(yc, nullptr);
    Flush();
    unsigned long interval = CProcessInterfaceYC::kHeartbeatSeconds;
    int result = 0;
    // Ticks at most kMaxSilentTicks + 1 times and stops at the first nonzero result; if
    // kMaxSilentTicks were 3, that is up to four ticks, and the test expects the last one to
    // return -1.
    for (int i = 0; i <= CProcessInterfaceYC::kMaxSilentTicks && result == 0; ++i)
        result = yc->OnTimer(interval);
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(server.WaitReceived("ConnectTest", 1, kPatience));
    // Heartbeats are answered again before the reconnection is checked.
    server.SetAnswerHeartbeat(true);
    ExpectReconnected();
}

TEST_F(Broadcast, BroadcastsReachTheReceiverInOrder)
{
    // Registering the same receiver twice leaves one receiver, so each packet below arrives once.
    env.Comm().RegisterReceiver(&TheReceiver());   // a second registration changes nothing
    EXPECT_EQ(env.Comm().ReceiverCount(), 1u);
    constexpr int kCount = 200;
    for (int i = 0; i < kCount; ++i) {
        CBroadcastPacket p(i % 2 ? "onRecvRtnSpotOrder" : "onRecvSpotQuotation");
        p.AddParameter("seq", i);
        // Line breaks, quotes and trailing spaces must all come through unchanged, with seq and
        // command id in push order.
        p.AddParameter("text", std::string("行情\r\n 'quoted' ") + std::to_string(i) + "  ");
        ASSERT_EQ(server.Push(p), 1);
    }
    ASSERT_TRUE(TheReceiver().Wait(kCount, kPatience));
    const auto got = TheReceiver().Packets();
    ASSERT_EQ(got.size(), static_cast<std::size_t>(kCount));
    for (int i = 0; i < kCount; ++i) {
        int seq = -1;
        std::string text;
        ASSERT_EQ(got[i].GetParameterVal("seq", seq), 0);
        got[i].GetParameterVal("text", text);
        EXPECT_EQ(seq, i);
        EXPECT_EQ(got[i].GetCmdID(), i % 2 ? "onRecvRtnSpotOrder" : "onRecvSpotQuotation");
        EXPECT_EQ(text, std::string("行情\r\n 'quoted' ") + std::to_string(i) + "  ");
    }
}

TEST_F(Broadcast, PacketsGoOutThroughThePoint)
{
    Flush();   // the login answer has been handled: the connection is ready to send
    CBroadcastPacket p("onClientNotice");
    p.AddParameter("k", std::string("v"));
    // A result of 0 means the packet was handed to the connection; the server then records it.
    EXPECT_EQ(env.Comm().GetYC()->SendPacket(p), 0);
    ASSERT_TRUE(server.WaitReceived("onClientNotice", 1, kPatience));
}

TEST_F(Broadcast, ServerCloseReconnects)
{
    // One connection was open, and the server closed it.
    EXPECT_EQ(server.CloseConnections(), 1);
    ExpectReconnected();
}

class BrokenStream : public Broadcast, public ::testing::WithParamInterface<std::string> {};

TEST_P(BrokenStream, DropsTheConnectionAndReconnects)
{
    // Each case's raw bytes break the stream, so the client must drop the connection and
    // reconnect.
    ASSERT_EQ(server.PushRaw(GetParam()), 1);
    ExpectReconnected();
}

// The cases are named by their index only.
INSTANTIATE_TEST_SUITE_P(Faults, BrokenStream,
                         ::testing::Values(std::string("garbage! no frame here"), std::string("99999999xxxx"),
                                           std::string("0000000\x01xxxx")),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(Broadcast, UndecodablePacketIsDroppedAndTheConnectionStays)
{
    // A whole frame by its length whose content is no packet.
    ASSERT_EQ(server.PushRaw("00000003abc"), 1);
    Flush();
    // The undecodable frame reached no receiver, and the connection was neither dropped nor logged
    // in again.
    EXPECT_EQ(TheReceiver().Packets().size(), 1u);   // only the marker
    EXPECT_EQ(server.Logins(), 1);
    EXPECT_EQ(env.Messages().ConnStates(), (std::vector<std::uintptr_t>{1}));
}

TEST_F(Broadcast, CutFrameWaitsForTheRest)
{
    CBroadcastPacket p("onRecvRtnSpotMatch");
    p.AddParameter("match_no", std::string("M0001"));
    const std::string bytes = Encoded(p);
    // The first 11 bytes arrive alone; the packet is handed over only once the rest arrives, on
    // the same connection.
    ASSERT_EQ(server.PushRaw(bytes.substr(0, 11)), 1);
    ASSERT_EQ(server.PushRaw(bytes.substr(11)), 1);
    ASSERT_TRUE(TheReceiver().Wait(1, kPatience));
    EXPECT_EQ(TheReceiver().Packets()[0].GetCmdID(), "onRecvRtnSpotMatch");
    EXPECT_EQ(server.Logins(), 1);
}

TEST_F(Broadcast, RefusedReconnectionsKeepTrying)
{
    server.SetRefuse(true);
    const int before = server.ConnectionsAccepted();
    const int logins = server.Logins();
    server.CloseConnections();
    // A refused connection still counts as accepted, so two more accepted connections show that
    // the client tried again at least twice.
    ASSERT_TRUE(E2eEnv::WaitUntil([&] { return server.ConnectionsAccepted() >= before + 2; }, kPatience));
    EXPECT_EQ(server.Logins(), logins) << "a refused connection never gets as far as a login";
    server.SetRefuse(false);
    // Once connections are allowed again, the client logs in, and a single connection stays logged
    // in.
    ASSERT_TRUE(server.WaitLogins(logins + 1, kPatience));
    WaitForOneConnection();
    EXPECT_EQ(server.LoggedIn(), 1);
}

} // namespace
