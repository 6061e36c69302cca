// The communication handler: configuration, route opening, forwarding to
// receivers, and the broadcast connection end to end on loopback (login,
// heartbeat answer, hand-over, connection state, reconnection, shutdown).
#include "CBroadcastPacket.h"
#include "CCommHandler.h"
#include "CNetMgr.h"
#include "CTradePacket.h"
#include "CProcessInterfaceB1C.h"
#include "CProcessInterfaceYC.h"
#include "CProtocolCommClientImp.h"
#include "CProtocolCpCli.h"
#include "CResolver.h"
#include "CommTestSupport.h"
#include "ConsoleText.h"
#include "NotifyTarget.h"
#include "SessionInfo.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

class RecordingReceiver : public CommHandler::CPacketReceiver {
public:
    // Called on the thread that forwards the packet. The lock guards the list against the test
    // thread reading it at the same time, and notify_all wakes any WaitFor so that it checks the
    // count again. Always returns 0.
    int OnRecvPacket(CPacket& packet) override
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_cmds.push_back(packet.GetCmdID());
        m_cv.notify_all();
        return 0;
    }
    // Blocks until at least n commands have been recorded or the time runs out, and returns false
    // on timeout. The predicate is checked before waiting, so packets that arrived before the call
    // still count.
    bool WaitFor(std::size_t n, std::chrono::milliseconds within = 3000ms)
    {
        std::unique_lock<std::mutex> g(m_lock);
        return m_cv.wait_for(g, within, [&] { return m_cmds.size() >= n; });
    }
    // Returns a copy taken under the lock, so the caller can compare it while further packets keep
    // arriving.
    std::vector<std::string> Cmds()
    {
        std::lock_guard<std::mutex> g(m_lock);
        return m_cmds;
    }

private:
    std::mutex m_lock;
    std::condition_variable m_cv;
    std::vector<std::string> m_cmds;
};

// Notification target installed with CNotifyTarget::Set. It keeps the connection-state values
// posted as WM_HJ_CONN_STATE so the broadcast test can check their order.
class StateTarget : public CNotifyTarget {
public:
    // Synchronous sends are not recorded, so connection states are seen only when they arrive
    // through Post.
    std::intptr_t Send(HWND, unsigned, std::uintptr_t, std::intptr_t) override { return 0; }
    // Only WM_HJ_CONN_STATE messages are kept, with the state taken from the w parameter. Every
    // post still wakes waiters and reports success.
    bool Post(HWND, unsigned message, std::uintptr_t w, std::intptr_t) override
    {
        std::lock_guard<std::mutex> g(m_lock);
        if (message == WM_HJ_CONN_STATE)
            m_states.push_back(static_cast<int>(w));
        m_cv.notify_all();
        return true;
    }
    // Same waiting rule as RecordingReceiver::WaitFor, counting posted states instead of commands.
    bool WaitFor(std::size_t n, std::chrono::milliseconds within = 3000ms)
    {
        std::unique_lock<std::mutex> g(m_lock);
        return m_cv.wait_for(g, within, [&] { return m_states.size() >= n; });
    }
    std::vector<int> States()
    {
        std::lock_guard<std::mutex> g(m_lock);
        return m_states;
    }

private:
    std::mutex m_lock;
    std::condition_variable m_cv;
    std::vector<int> m_states;
};

// Encode hands back a pointer and a length, not an owned buffer, so the bytes are copied into a
// string at once.
std::string Encode(CBroadcastPacket& p)
{
    unsigned len = 0;
    const char* d = p.Encode(len);
    return std::string(d, len);
}

// Reads one frame with the test-support reader and decodes it. An empty frame, meaning nothing was
// read, gives false, and so does any decode result other than 0.
bool ReadPacket(int fd, CBroadcastPacket& p)
{
    const std::string frame = commtest::ReadFrame(fd);
    return !frame.empty() && p.Decode(frame.data(), static_cast<unsigned>(frame.size())) == 0;
}

// These logger settings let Init succeed: a capture logger at error and notice level. Every config
// below that needs a working handler starts with them.
const char* const kLoggerLines = "logger.type = capture\n"
                                 "logger.capture.device = netlog\n"
                                 "logger.capture.level = E_ERROR, E_NOTICE\n";

// With no Config.ini in the folder, Init returns -1 and builds no route. Opening a route
// afterwards returns -1 as well.
TEST(CommHandler, InitWithoutConfigMakesNoRoute)
{
    commtest::TempDir dir;
    CommHandler::CCommHandler handler;
    EXPECT_EQ(handler.Init(dir.Path()), -1);
    EXPECT_EQ(handler.GetB1C(), nullptr);
    EXPECT_EQ(handler.GetB6C(), nullptr);
    EXPECT_EQ(handler.OpenInterfaceB1C("127.0.0.1", "9000"), -1);
    EXPECT_EQ(handler.OpenInterfaceB3C("127.0.0.1", "5820417396"), -1);
}

// The file exists but has no logger settings, so the logger refuses and Init fails before any
// route is made.
TEST(CommHandler, InitFailsWhenTheLoggerRefuses)
{
    commtest::TempDir dir;
    dir.Write("Config.ini", "IFB1C.port = 1\n");
    CommHandler::CCommHandler handler;
    EXPECT_EQ(handler.Init(dir.Path()), -1);
    EXPECT_EQ(handler.GetB1C(), nullptr);
}

// A Config.ini that cannot configure the program cannot configure its log
// either: standard error names the file and the reason, and no route is made.
TEST(CommHandler, UnusableConfigIsNamedOnStandardError)
{
    // Each case gives the condition's name, a function that puts Config.ini at the path into that
    // condition, and the reason text expected inside the standard-error line.
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> make;
        const char* reason;
    };
    // Returns a maker that writes the text in binary mode, so embedded zero bytes and high bytes
    // reach the file unchanged.
    const auto write = [](std::string text) {
        return [text](const std::string& path) {
            std::ofstream(path, std::ios::binary) << text;
        };
    };
    const Case cases[] = {
        {"missing", [](const std::string&) {}, "No such file or directory"},
        {"empty", write(""), "文件为空"},
        {"binary", write(std::string("\x89PNG\r\n\x1a\n\0\0\xff\xfe\x01", 13)), "没有可用的日志设置（logger.type）"},
        {"without logger settings", write("IFB1C.port = 1\n"), "没有可用的日志设置（logger.type）"},
        {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); }, "Is a directory"},
        {"unreadable",
         [write](const std::string& path) {
             // The unreadable file holds valid logger lines, so only its zero permission bits can
             // make Init fail.
             write(kLoggerLines)(path);
             ::chmod(path.c_str(), 0);
         },
         "Permission denied"},
    };
    SetConsoleCodeset("GB18030");   // the line's bytes as written, GBK
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Permission bits do not stop the superuser from reading, so this case cannot fail when
        // run as root and is skipped.
        if (std::string(c.what) == "unreadable" && ::geteuid() == 0)
            continue;   // the superuser reads any file
        // A fresh folder for each case keeps one case's file from affecting the next.
        commtest::TempDir dir;
        const std::string path = dir.Path() + "Config.ini";
        c.make(path);
        CommHandler::CCommHandler handler;
        ::testing::internal::CaptureStderr();
        // Standard error is captured only around Init, so the captured text is this case's output
        // alone.
        EXPECT_EQ(handler.Init(dir.Path()), -1);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(handler.GetB1C(), nullptr);
        // The expected text is the message, the full path and the reason inside full-width
        // parentheses, ending in a newline. find is used because other output may come before it.
        EXPECT_NE(err.find(std::string("配置文件无法使用：") + path + "（" + c.reason + "）\n"), std::string::npos)
            << err;
    }
    SetConsoleCodeset("");
}

// A full config: Init copies COMM.SessionID into the global commKeys and leaves the built-in key
// at its default. Each Open call then builds its route from the matching node.
TEST(CommHandler, OpensRoutesFromTheirNodes)
{
    commtest::LogCapture::Instance();
    commtest::TempDir dir;
    dir.Write("Config.ini", std::string(kLoggerLines) + "[Info]\nIFB1C.public_key = server.crt\nIFB1C.port = 1\n"
                                                        "IFB3C.port = 3\nIFB6C.port = 6\n"
                                                        "COMM.SessionID = 0000000042\n");
    // Init writes into the global commKeys. It is saved here and restored right after the checks
    // so that later tests see the defaults.
    const CommKeys savedKeys = commKeys;
    CommHandler::CCommHandler handler;
    ASSERT_EQ(handler.Init(dir.Path()), 0);
    EXPECT_EQ(commKeys.builtInSessionId, "0000000042");
    EXPECT_EQ(commKeys.builtInKey, CommKeys::kDefaultKey);
    commKeys = savedKeys;
    ASSERT_NE(handler.GetB1C(), nullptr);

    EXPECT_EQ(handler.OpenInterfaceB1C("10.0.0.1", "9001"), 0);
    // With no IFB2C node this open returns -1, while the missing IFB4C node below gives 0. The two
    // routes treat an absent node differently.
    EXPECT_EQ(handler.OpenInterfaceB2C("10.0.0.1"), -1) << "no IFB2C node";
    EXPECT_EQ(handler.OpenInterfaceB3C("10.0.0.1", "5820417396"), 0);
    EXPECT_EQ(handler.OpenInterfaceB4C("10.0.0.1"), 0) << "missing node: nothing done";
    EXPECT_EQ(handler.OpenInterfaceB5C("10.0.0.1"), 0);
    EXPECT_EQ(handler.OpenInterfaceB6C("10.0.0.2"), 0);

    // The route is reached through its concrete type to read the address and port that the open
    // set.
    auto* b1c = dynamic_cast<CTcpShortCpCli<CProcessInterfaceB1C>*>(handler.GetB1C());
    ASSERT_NE(b1c, nullptr);
    EXPECT_EQ(b1c->Comm().Host(), "10.0.0.1");
    EXPECT_EQ(b1c->Comm().Port(), 9001);
    // The public_key file named in the node is resolved against the folder passed to Init.
    EXPECT_EQ(b1c->Process()->CertFile(), dir.Path() + "server.crt");
    // The b1c pointer is still used after the reopen, so the same route object is kept and only
    // its address and port are overwritten.
    EXPECT_EQ(handler.OpenInterfaceB1C("10.0.0.9", "9002"), 0);
    EXPECT_EQ(b1c->Comm().Host(), "10.0.0.9") << "a second open re-initialises the route";
    EXPECT_EQ(b1c->Comm().Port(), 9002);

    // The session id passed to OpenInterfaceB3C is stored in the IFB3C node under SessionID, where
    // it is read back here.
    std::string sid;
    handler.GetConfig()->GetProperties("IFB3C")->GetProperty("SessionID", sid);
    EXPECT_EQ(sid, "5820417396");
    EXPECT_EQ(handler.OpenInterfaceYC("10.0.0.1", "U1"), -1) << "no IFYC node";
    CProcessInterfaceB1C::SetAppFolder("");
}

// An unusable address or port fails the open, and the route then fails its
// requests instead of going on talking to the server it had before.
TEST(CommHandler, RefusedAddressOrPortFailsTheOpenAndForgetsTheOldServer)
{
    commtest::LogCapture::Instance();
    commtest::Listener server;
    commtest::TempDir dir;
    // IFB2C points at a live listener so that the route has a real server to forget. IFB3C's port
    // 70000 is above 65535, and IFYC's port is 0.
    dir.Write("Config.ini", std::string(kLoggerLines) + "IFB1C.port = 1\nIFB2C.port = " + std::to_string(server.Port())
                                + "\nIFB3C.port = 70000\nIFYC.port = 0\n");
    // Every name lookup is made to fail, so any host that is not a numeric address cannot be
    // turned into an address.
    CResolver::SetLookup([](const std::string&, in_addr&) { return false; });
    CommHandler::CCommHandler handler;
    ASSERT_EQ(handler.Init(dir.Path()), 0);

    // A working open comes first, so each refused open below replaces a route that was usable.
    EXPECT_EQ(handler.OpenInterfaceB1C("127.0.0.1", "9001"), 0);
    // Ports of zero, negative, above 65535, with trailing letters, or empty are each refused with
    // -1.
    for (const char* port : {"0", "-1", "65536", "90x1", ""})
        EXPECT_EQ(handler.OpenInterfaceB1C("127.0.0.1", port), -1) << "port '" << port << "'";
    EXPECT_EQ(handler.OpenInterfaceB3C("127.0.0.1", "5820417396"), -1) << "node port 70000";
    EXPECT_EQ(handler.OpenInterfaceYC("127.0.0.1", "U1"), -1) << "node port 0";

    // This open succeeds against the listener's port, so the next open has a working server to
    // replace.
    ASSERT_EQ(handler.OpenInterfaceB2C("127.0.0.1"), 0);
    EXPECT_EQ(handler.OpenInterfaceB2C("front.nowhere"), -1) << "a name that does not resolve";
    CTradePacket request, answer;
    // After the failed open the route has no server address, so the request fails at once. The
    // short Accept below confirms that no connection reached the listener.
    EXPECT_EQ(handler.GetB2C()->SendPacket(request, answer, 5), -1);
    EXPECT_LT(server.Accept(100ms), 0) << "the old server is not contacted";
    // Restores the normal lookup so that later tests resolve names again.
    CResolver::SetLookup(nullptr);
}

// Registering a receiver a second time adds no entry, so ReceiverCount is 2 and each packet
// reaches a and b once.
TEST(CommHandler, ForwardsToEachReceiverOnce)
{
    CommHandler::CCommHandler handler;
    RecordingReceiver a, b;
    handler.RegisterReceiver(&a);
    handler.RegisterReceiver(&b);
    handler.RegisterReceiver(&a);
    EXPECT_EQ(handler.ReceiverCount(), 2u);
    CBroadcastPacket p("onRecvRtnSpotOrder");
    // Key 4 is delivered and returns 0, while key 7 returns -1. The one-entry lists checked
    // afterwards show that the key-7 call delivered nothing.
    EXPECT_EQ(handler.Forward(p, 4), 0);
    EXPECT_EQ(handler.Forward(p, 7), -1);
    EXPECT_EQ(a.Cmds(), std::vector<std::string>{"onRecvRtnSpotOrder"});
    EXPECT_EQ(b.Cmds(), std::vector<std::string>{"onRecvRtnSpotOrder"});

    EXPECT_EQ(handler.OnCpConnect(6), 0);
    EXPECT_EQ(handler.OnCpConnect(7), -1);
    EXPECT_EQ(handler.OnCpClose(7), -1);
    EXPECT_EQ(handler.OnCpLogin(7), 0);
    EXPECT_EQ(handler.OnCpLogout(7), -1);
}

// The whole broadcast connection against a fake server.
TEST(CommHandler, BroadcastConnectionLogsInAnswersHeartbeatsAndHandsOver)
{
    commtest::LogCapture::Instance();
    commtest::Listener server;
    commtest::TempDir dir;
    // The node's IFYC.ip is an address where nothing listens, so reaching the listener shows that
    // the address given to OpenInterfaceYC replaces it. A 50 ms reconnect interval keeps the
    // reconnection below quick.
    dir.Write("Config.ini", std::string(kLoggerLines) + "IFYC.ip = 10.9.9.9\nIFYC.port = " +
                                std::to_string(server.Port()) + "\nIFYC.user_type = 2\nIFYC.reconnect_interval = 50\n");
    StateTarget states;
    // Connection states are posted through the global notify target to g_hConnStateWnd.
    // StateTarget ignores the handle, which only needs to be set.
    CNotifyTarget::Set(&states);
    g_hConnStateWnd = reinterpret_cast<HWND>(0x1234);
    // Empty proxy settings make the connection go straight to the listener.
    proxySettings = ProxySettings{};

    // The receiver is declared outside the handler's scope, so it outlives the handler that holds
    // its pointer.
    RecordingReceiver receiver;
    {
        CommHandler::CCommHandler handler;
        ASSERT_EQ(handler.Init(dir.Path()), 0);
        handler.RegisterReceiver(&receiver);
        ASSERT_EQ(handler.OpenInterfaceYC("127.0.0.1", "U123"), 0);

        int fd = server.Accept();
        ASSERT_GE(fd, 0);
        CBroadcastPacket login;
        // The first packet on a new connection is the login. It carries the user id given to
        // OpenInterfaceYC and the node's user_type.
        ASSERT_TRUE(ReadPacket(fd, login));
        std::string v;
        login.GetParameterVal("user_id", v);
        EXPECT_EQ(v, "U123");
        login.GetParameterVal("user_type", v);
        EXPECT_EQ(v, "2");
        login.GetParameterVal("again_flag", v);
        EXPECT_EQ(v, "0");
        // user_key is checked only against the range 0 to 9999.
        int userKey = -1;
        login.GetParameterVal("user_key", userKey);
        EXPECT_GE(userKey, 0);
        EXPECT_LE(userKey, 9999);
        // State 1 is posted once the connection is up, before any login answer has been sent.
        ASSERT_TRUE(states.WaitFor(1));
        EXPECT_EQ(states.States()[0], 1);

        CBroadcastPacket rsp("RspLogin");
        rsp.AddParameter("RspCode", "0000");
        rsp.AddParameter("RspMsg", "ok");
        CBroadcastPacket test("ConnectTest");
        CBroadcastPacket order("onRecvRtnSpotOrder");
        order.AddParameter("orderNo", "1");
        // The three packets go out in one write, so the client must split the stream itself. The
        // login answer and the heartbeat are handled inside the connection, and only the order
        // reaches the receiver.
        ASSERT_TRUE(commtest::WriteAll(fd, Encode(rsp) + Encode(test) + Encode(order)));
        CBroadcastPacket answer;
        // The server's ConnectTest is answered with ConnectTestRsp on the same socket.
        ASSERT_TRUE(ReadPacket(fd, answer));
        EXPECT_EQ(answer.GetCmdID(), "ConnectTestRsp");
        ASSERT_TRUE(receiver.WaitFor(1));
        EXPECT_EQ(receiver.Cmds(), std::vector<std::string>{"onRecvRtnSpotOrder"}) << "login and heartbeat stay inside";

        // The YC route's connection object is reached directly to read its login and connection
        // state.
        auto* comm = dynamic_cast<CProtocolCommClientImp*>(handler.GetYC()->GetComm());
        ASSERT_NE(comm, nullptr);
        ASSERT_NE(comm->Process(), nullptr);
        EXPECT_TRUE(comm->Process()->IsLogin());
        EXPECT_EQ(comm->GetConnState(), 1);
        CNMO item;
        // The network-manager item for this connection reads 1 while it is connected. Its name
        // ends in the name that GetProcessName returns.
        ASSERT_EQ(CNetMgr::Instance()->GetItem("1.1.3.2.1.6.A1接口客户端连接", item), 0);
        EXPECT_EQ(item.GetValue(), "1");

        // the server drops the connection: state 2, then a new connection logs in again
        ::close(fd);
        // When the server closes its side, the client posts state 2, then connects again after the
        // reconnect interval and sends a fresh login.
        ASSERT_TRUE(states.WaitFor(2));
        EXPECT_EQ(states.States()[1], 2);
        fd = server.Accept();
        ASSERT_GE(fd, 0);
        CBroadcastPacket again;
        ASSERT_TRUE(ReadPacket(fd, again));
        again.GetParameterVal("user_id", v);
        EXPECT_EQ(v, "U123");
        // The close cleared the login, and it stays clear until a new RspLogin arrives.
        EXPECT_FALSE(comm->Process()->IsLogin());

        handler.Finish();   // stops the connection and joins its thread
        // Finish closes the client's side of the socket, which PeerClosed sees.
        EXPECT_TRUE(commtest::PeerClosed(fd));
        ::close(fd);
        EXPECT_EQ(handler.GetYC(), nullptr);
    }
    // Checked after the handler is destroyed: the log holds the route's start, the forwarded order
    // and the route's stop.
    EXPECT_TRUE(commtest::LogCapture::Instance().Contains("初始化连接点YC"));
    EXPECT_TRUE(commtest::LogCapture::Instance().Contains("ApiName:onRecvRtnSpotOrder"));
    EXPECT_TRUE(commtest::LogCapture::Instance().Contains("停止连接点YC"));
    // Clears the globals set at the start so that later tests post to no target.
    g_hConnStateWnd = nullptr;
    CNotifyTarget::Set(nullptr);
}

// ---- the process interface's own logic on a socket pair ----

class YcProcessTest : public ::testing::Test {
protected:
    // A connected socket pair stands in for the server. The interface writes on fds[0], and the
    // test reads what it sent from fds[1].
    void SetUp() override
    {
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0);
        yc.SetSocketID(fds[0]);
    }
    void TearDown() override
    {
        // The interface closes fds[0]; the test closes only its own end.
        yc.CloseSocket();
        ::close(fds[1]);
    }
    // Builds a packet with an optional RspCode and hands its encoded bytes to OnPacket, as if they
    // had arrived from the server.
    void Feed(const char* cmd, const char* code = nullptr)
    {
        CBroadcastPacket p(cmd);
        if (code)
            p.AddParameter("RspCode", code);
        const std::string bytes = Encode(p);
        yc.OnPacket(bytes.data(), bytes.size());
    }
    std::string NextCmd(std::chrono::milliseconds within = 2000ms)
    {
        CBroadcastPacket p;
        const std::string frame = commtest::ReadFrame(fds[1], within);
        if (frame.empty() || p.Decode(frame.data(), static_cast<unsigned>(frame.size())) != 0)
            return "<none>";
        return p.GetCmdID();
    }

    int fds[2] = {-1, -1};
    CProcessInterfaceYC yc;
};

// OnTimer sets the interval to 16 and counts idle ticks. The first tick after traffic sends
// nothing, and each later silent tick sends a ConnectTest. Any received packet sets the count back
// to zero.
TEST_F(YcProcessTest, HeartbeatOnlyAfterSilenceAndResetByAnyPacket)
{
    unsigned long interval = 0;
    EXPECT_EQ(yc.OnTimer(interval), 0);
    EXPECT_EQ(interval, 16u) << "first tick after traffic: nothing sent";
    EXPECT_EQ(yc.OnTimer(interval), 0);
    EXPECT_EQ(NextCmd(), "ConnectTest");
    EXPECT_EQ(yc.OnTimer(interval), 0);
    EXPECT_EQ(NextCmd(), "ConnectTest") << "two silent ticks, two heartbeats";
    Feed("ConnectTestRsp");
    EXPECT_EQ(yc.IdleTicks(), 0);
    EXPECT_EQ(yc.OnTimer(interval), 0);
    // After the received packet, this tick is again a first tick, so a 50 ms read finds nothing.
    EXPECT_EQ(NextCmd(50ms), "<none>");
}

// Ticks with no received packet go on until OnTimer returns -1, which happens on tick
// kMaxSilentTicks + 1. The cap of 10 only ends a run that never returns -1.
TEST_F(YcProcessTest, LongSilenceClosesTheConnection)
{
    unsigned long interval = 0;
    int result = 0;
    int ticks = 0;
    while (result == 0 && ticks < 10) {
        result = yc.OnTimer(interval);
        ++ticks;
    }
    EXPECT_EQ(result, -1);
    EXPECT_EQ(ticks, CProcessInterfaceYC::kMaxSilentTicks + 1);
    // The interface shuts its socket down itself, so the test's end sees the close.
    EXPECT_TRUE(commtest::PeerClosed(fds[1], 1000ms)) << "shut down so the framework reconnects";
}

// With the write side shut, the first tick still sends nothing. The second tick tries a heartbeat,
// the send fails, and OnTimer returns -1.
TEST_F(YcProcessTest, FailedHeartbeatClosesTheConnection)
{
    unsigned long interval = 0;
    ::shutdown(fds[0], SHUT_WR);
    EXPECT_EQ(yc.OnTimer(interval), 0);
    EXPECT_EQ(yc.OnTimer(interval), -1);
}

TEST_F(YcProcessTest, LoginAnswerAndHeartbeatRequest)
{
    // Only the exact code 0000 marks the login; the five-digit 00000 leaves it unset.
    Feed("RspLogin", "00000");
    EXPECT_FALSE(yc.IsLogin());
    Feed("RspLogin", "0000");
    EXPECT_TRUE(yc.IsLogin());
    Feed("ConnectTest");
    EXPECT_EQ(NextCmd(), "ConnectTestRsp");
    // OnClose clears the login state.
    yc.OnClose();
    EXPECT_FALSE(yc.IsLogin());
    CTradePacket notBroadcast;
    // SendPacket takes only broadcast packets and returns -1 for a trade packet.
    EXPECT_EQ(yc.SendPacket(notBroadcast), -1);
    // Bytes that do not decode as a broadcast packet make OnPacket return -1.
    EXPECT_EQ(yc.OnPacket("garbage!", 8), -1);
    EXPECT_EQ(yc.GetProcessName(), "A1接口客户端连接");
}

// ---- through a proxy ----

class NullManager : public CProtocolCpMgr {
public:
    int Forward(CPacket&, const unsigned&) override { return 0; }
};

// Proxy settings are global. OpenInterfaceYC writes the target address and the node's port into
// them, and the client sends an HTTP CONNECT to the proxy before its login.
TEST(CommHandler, BroadcastConnectionThroughHttpProxy)
{
    commtest::Listener proxy;
    commtest::TempDir dir;
    // The node's IFYC.ip of x is replaced by the address given to the open.
    dir.Write("Config.ini", std::string(kLoggerLines) + "IFYC.ip = x\nIFYC.port = 9100\nIFYC.reconnect_interval = 50\n");
    proxySettings = ProxySettings{};
    proxySettings.type = 1;
    proxySettings.address = "127.0.0.1";
    proxySettings.port = proxy.Port();
    proxySettings.user = "me";
    // The password must not show up in any log line, which the check after the handler's scope
    // confirms.
    proxySettings.password = "secret";
    {
        CommHandler::CCommHandler handler;
        ASSERT_EQ(handler.Init(dir.Path()), 0);
        ASSERT_EQ(handler.OpenInterfaceYC("10.1.2.3", "U9"), 0);
        EXPECT_EQ(proxySettings.targetHost, "10.1.2.3");
        EXPECT_EQ(proxySettings.targetPort, 9100);

        // first attempt: the proxy refuses; the client closes and tries again
        int fd = proxy.Accept();
        ASSERT_GE(fd, 0);
        std::string req;
        // Reads one byte at a time so that nothing after the blank line ending the request head is
        // consumed.
        while (req.find("\r\n\r\n") == std::string::npos) {
            const std::string c = commtest::ReadN(fd, 1);
            ASSERT_FALSE(c.empty());
            req += c;
        }
        // The request names the target host and port from the settings and carries the same Basic
        // credentials in both authorization headers.
        EXPECT_EQ(req, "CONNECT 10.1.2.3:9100 HTTP/1.1\r\nHost: 10.1.2.3:9100\r\n"
                       "Authorization: Basic bWU6c2VjcmV0\r\nProxy-Authorization: Basic bWU6c2VjcmV0\r\n\r\n");
        // A non-200 answer makes the client close this connection and try the proxy again after
        // the reconnect interval.
        commtest::WriteAll(fd, "HTTP/1.1 403 Forbidden\r\n\r\n");
        EXPECT_TRUE(commtest::PeerClosed(fd));
        ::close(fd);

        // second attempt: accepted, the login follows the tunnel
        fd = proxy.Accept();
        ASSERT_GE(fd, 0);
        req.clear();
        while (req.find("\r\n\r\n") == std::string::npos) {
            const std::string c = commtest::ReadN(fd, 1);
            ASSERT_FALSE(c.empty());
            req += c;
        }
        // Once the tunnel is accepted, the bytes that follow are the client's normal traffic,
        // starting with the login.
        commtest::WriteAll(fd, "HTTP/1.1 200 Connection established\r\n\r\n");
        CBroadcastPacket login;
        ASSERT_TRUE(ReadPacket(fd, login));
        std::string v;
        login.GetParameterVal("user_id", v);
        EXPECT_EQ(v, "U9");
        handler.Finish();
        ::close(fd);
    }
    EXPECT_FALSE(commtest::LogCapture::Instance().Contains("secret"));
    // Resets the global proxy settings for the tests that follow.
    proxySettings = ProxySettings{};
}

} // namespace

namespace {

// A manager that is not a CProtocolCpMgr, used to show Bind refusing it.
class PlainManager : public CConnectPointManager {
public:
    int Forward(CPacket&, const unsigned&) override { return 0; }
};

// Counts Forward calls, keeps the last key and returns 5, so the test can see that the connect
// point returns the manager's own result.
class CountingManager : public CProtocolCpMgr {
public:
    unsigned lastKey = 0;
    int calls = 0;
    int Forward(CPacket&, const unsigned& key) override
    {
        lastKey = key;
        ++calls;
        return 5;
    }
};

TEST(ConnectPoint, BindingForwardingAndRefusals)
{
    // The captured log is cleared so that the messages checked below come only from this test.
    commtest::LogCapture::Instance().Clear();
    CProtocolCpCli point;
    CBroadcastPacket p("x");
    EXPECT_EQ(point.Init(nullptr), -1);
    EXPECT_EQ(point.OnRecvPacket(p), -1) << "no manager";
    EXPECT_EQ(point.SendPacket(p), -1) << "no connection";

    PlainManager plain;
    // Bind logs "cast null" when the manager is not a CProtocolCpMgr, and the point still has no
    // manager to forward to.
    point.Bind(&plain, 4);
    EXPECT_TRUE(commtest::LogCapture::Instance().Contains("cast null"));
    EXPECT_EQ(point.OnRecvPacket(p), -1);

    CountingManager mgr;
    point.Bind(&mgr, 4);
    // OnRecvPacket passes the key given to Bind and returns Forward's result, 5. Received counts
    // the packet.
    EXPECT_EQ(point.OnRecvPacket(p), 5);
    EXPECT_EQ(mgr.lastKey, 4u);
    EXPECT_EQ(point.Received(), 1u);

    // A node without an address makes Init fail, so SendPacket still has no connection and logs
    // that none is established.
    CConfigImpl node;   // no address: the connection refuses it
    EXPECT_EQ(point.Init(&node), -1);
    EXPECT_EQ(point.SendPacket(p), -1);
    EXPECT_TRUE(commtest::LogCapture::Instance().Contains("Connetion has not been established!"));
    // Finish drops the connection object, so GetComm returns null afterwards.
    point.Finish();
    EXPECT_EQ(point.GetComm(), nullptr);
}

} // namespace
