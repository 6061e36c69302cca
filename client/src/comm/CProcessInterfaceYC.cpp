/*
 * Session logic of the broadcast connection, built on the framework's client process. OnConnect
 * may tunnel through a proxy, then sends the login and arms the heartbeat timer. OnPacket
 * dispatches decoded packets by command id. OnTimer counts idle ticks and either probes the link
 * or drops it. OnClose tears down the timer and reports the state. m_idleTicks is reset on the
 * selector thread and incremented on the timer thread, so every access to it goes through m_mutex,
 * which SendBroadcast also takes.
 */
#include "CProcessInterfaceYC.h"

#include "CBroadcastPacket.h"
#include "CProxyHandshake.h"
#include "Config.h"
#include "Logger.h"
#include "NotifyTarget.h"
#include "SessionInfo.h"
#include "VellGuard.h"

#include <ctime>
#include <exception>
#include <random>

namespace {

CLogger* Log()
{
    return CSingleton<CLogger>::Instance();
}

} // namespace

CProcessInterfaceYC::CProcessInterfaceYC() = default;

CProcessInterfaceYC::~CProcessInterfaceYC()
{
    DestroyTimer();
}

tagPacketLayout CProcessInterfaceYC::GetPacketLayout() const
{
    tagPacketLayout layout;   // 8 digits at offset 0, text, no adjustment, 8 in front
    // Only the minimum frame changes from the default layout. A minimum of 8 admits a frame that
    // holds just its 8-digit length.
    layout.minFrame = 8;
    return layout;
}

std::string CProcessInterfaceYC::GetProcessName() const
{
    return "A1接口客户端连接";
}

int CProcessInterfaceYC::Init(CConfig* node)
{
    CTcpAppProcessClient::Init(node);
    // m_userRead is set only by a call that has a node. A call with a null node leaves the fields
    // unread for a later call.
    if (!m_userRead && node) {
        node->GetProperty("user_type", m_userType);
        node->GetProperty("user_id", m_userId);
        m_userRead = true;
    }
    // Target and proxy values are copied on every call, so re-initialising after proxySettings
    // changes picks up the new values. With type 0 the old proxy fields stay but are ignored,
    // because OnConnect checks m_proxyType.
    m_targetHost = proxySettings.targetHost;
    m_targetPort = proxySettings.targetPort;
    m_proxyType = proxySettings.type;
    if (m_proxyType > 0) {
        m_proxyAddr = proxySettings.address;
        m_proxyPort = proxySettings.port;
        m_proxyUser = proxySettings.user;
        m_proxyPassword = proxySettings.password;
        m_useAuth = !m_proxyUser.empty();
    }
    return 0;
}

void CProcessInterfaceYC::PostState(unsigned long state)
{
    HWND wnd = g_hConnStateWnd.load();
    if (wnd)
        CNotifyTarget::PostTo(wnd, WM_HJ_CONN_STATE, state, 0);
}

int CProcessInterfaceYC::OnConnect()
{
    std::string localAddr, peerAddr;
    int localPort = 0, peerPort = 0;
    GetPeerInfo(localAddr, localPort, peerAddr, peerPort);
    Log()->Log("CProcessInterfaceYC::OnConnect", __LINE__, E_PROINFO, 0, "YC OnConnect socket (%d) %s:%d",
               SocketID(), peerAddr.c_str(), peerPort);

    // The handshake completes before the login is sent, so the login travels through the tunnel.
    // Credentials are passed only when a user is set.
    if (m_proxyType > 0) {
        tagProxyInfo proxy;
        proxy.type = m_proxyType;
        proxy.address = m_proxyAddr;
        proxy.port = m_proxyPort;
        if (m_useAuth) {
            proxy.user = m_proxyUser;
            proxy.password = m_proxyPassword;
        }
        const quillon::EError e = CProxyHandshake::Run(SocketID(), proxy, m_targetHost, m_targetPort, m_proxyStep);
        if (e != quillon::EError::None) {
            Disconnect();
            return Log()->Log("CProcessInterfaceYC::OnConnect", __LINE__, E_ERROR, -1, "proxy handshake failed: %s",
                              quillon::ErrorText(e));
        }
    }
    if (SendLogin() != 0) {
        Disconnect();
        return -1;
    }
    {
        CVellGuard g(m_mutex);
        m_idleTicks = 0;
    }
    unsigned long interval = kHeartbeatSeconds;
    CreateTimer(interval);
    PostState(1);
    return 0;
}

int CProcessInterfaceYC::SendBroadcast(CBroadcastPacket& packet)
{
    unsigned int len = 0;
    const char* data = packet.Encode(len);
    if (!data)
        return -1;
    // The heartbeat on the timer thread and the login and ConnectTestRsp on the selector thread
    // can all send. The mutex serialises them. Because it is recursive, OnTimer can send while it
    // already holds it. Encoding happens before the lock is taken.
    CVellGuard g(m_mutex);
    return SendData(data, len) < 0 ? -1 : 0;
}

int CProcessInterfaceYC::SendLogin()
{
    // The generator is seeded once per process from the clock. rng() % 10000 gives a user_key in
    // 0..9999.
    static std::minstd_rand rng(static_cast<unsigned>(std::time(nullptr)));
    CBroadcastPacket packet;
    packet.AddParameter("user_key", static_cast<int>(rng() % 10000));
    packet.AddParameter("user_type", m_userType);
    packet.AddParameter("user_id", m_userId);
    packet.AddParameter("again_flag", "0");
    const int r = SendBroadcast(packet);
    // The packet is logged whether or not the send succeeded. Only r decides the result.
    Log()->Log("CProcessInterfaceYC::SendLogin", __LINE__, E_PROINFO, 0, "与服务器连接成功,发送认证报文,%s",
               packet.Print("=", "#").c_str());
    return r;
}

int CProcessInterfaceYC::SendConnectTest()
{
    CBroadcastPacket packet("ConnectTest");
    return SendBroadcast(packet);
}

int CProcessInterfaceYC::SendConnectTestRsp()
{
    CBroadcastPacket packet("ConnectTestRsp");
    return SendBroadcast(packet);
}

int CProcessInterfaceYC::OnRspLogin(CBroadcastPacket& packet)
{
    // Both buffers start zeroed. If nothing is written to them, the comparison sees an empty code
    // and m_logged becomes false.
    char code[128] = {0};
    char msg[128] = {0};
    packet.GetParameterVal("RspCode", code);
    packet.GetParameterVal("RspMsg", msg);
    m_logged = std::string(code) == "0000";
    Log()->Log("CProcessInterfaceYC::OnRspLogin", __LINE__, E_PROINFO, 0, "TS认证应答:%s,%s", code, msg);
    return 0;
}

int CProcessInterfaceYC::OnPacket(const char* data, std::size_t len)
{
    CBroadcastPacket packet;
    if (packet.Decode(data, static_cast<unsigned int>(len)) != 0)
        return Log()->Log("CProcessInterfaceYC::OnPacket", __LINE__, E_ERROR, -1, "undecodable frame of %zu bytes",
                          len);
    {
        // Only frames that decode reset the idle counter. Undecodable frames do not count as
        // activity.
        CVellGuard g(m_mutex);
        m_idleTicks = 0;
    }
    const std::string& cmd = packet.CmdId();
    if (cmd == "RspLogin") {
        OnRspLogin(packet);
    } else if (cmd == "ConnectTest") {
        // A server ConnectTest is answered at once and its send result is returned. This is the
        // only branch that can return the send's -1.
        return SendConnectTestRsp();
    } else if (cmd == "ConnectTestRsp") {
        // heartbeat answered
    } else {
        // The whole packet is printed only when a device writes the level.
        if (Log()->IsLevelOn(E_PROINFO))
            Log()->Log("CProcessInterfaceYC::OnPacket", __LINE__, E_PROINFO, 0, "YC %s", packet.Print("=", "#").c_str());
        // Login answers and heartbeats stop above. Only the remaining packets reach OnRecvPacket.
        OnRecvPacket(packet);
    }
    return 0;
}

// Worked case with no traffic after connect: tick 1 (16 s) sees 0 and resets the interval. Ticks 2
// to 4 see 1, 2 and 3 and each send a ConnectTest. Tick 5 (80 s) sees 4, which equals
// kMaxSilentTicks, and closes. Any packet in between resets the count to 0. The close decision is
// made under the lock, and Disconnect runs after the lock is released.
int CProcessInterfaceYC::OnTimer(unsigned long& interval)
{
    bool close = false;
    {
        CVellGuard g(m_mutex);
        if (m_idleTicks == 0) {
            interval = kHeartbeatSeconds;
        } else if (m_idleTicks >= kMaxSilentTicks) {
            Log()->Log("CProcessInterfaceYC::OnTimer", __LINE__, E_ERROR, 0, "no data for %d heartbeats, closing",
                       m_idleTicks);
            close = true;
        } else if (SendConnectTest() != 0) {
            Log()->Log("CProcessInterfaceYC::OnTimer", __LINE__, E_ERROR, 0, "%s", "heartbeat send failed, closing");
            close = true;
        }
        ++m_idleTicks;
    }
    if (close) {
        Disconnect();
        return -1;
    }
    return 0;
}

int CProcessInterfaceYC::IdleTicks()
{
    CVellGuard g(m_mutex);
    return m_idleTicks;
}

void CProcessInterfaceYC::OnClose()
{
    // The flag is cleared first, so IsLogin already reports false while the close is still being
    // logged and posted.
    m_logged = false;
    std::string localAddr, peerAddr;
    int localPort = 0, peerPort = 0;
    GetPeerInfo(localAddr, localPort, peerAddr, peerPort);
    Log()->Log("CProcessInterfaceYC::OnClose", __LINE__, E_PROINFO, 0, "YC OnClose socket (%d) %s:%d", SocketID(),
               peerAddr.c_str(), peerPort);
    DestroyTimer();
    PostState(2);
}

int CProcessInterfaceYC::SendPacket(CPacket& packet)
{
    try {
        // dynamic_cast selects broadcast packets and refuses any other CPacket. The try block
        // turns exceptions from the cast, encoding or sending into a logged -1, so none propagates
        // to the caller.
        CBroadcastPacket* bp = dynamic_cast<CBroadcastPacket*>(&packet);
        if (!bp)
            return Log()->Log("CProcessInterfaceYC::SendPacket", __LINE__, E_ERROR, -1, "%s", "packet error!");
        return SendBroadcast(*bp);
    } catch (const std::exception& e) {
        return Log()->Log("CProcessInterfaceYC::SendPacket", __LINE__, E_ERROR, -1, "exception:%s!", e.what());
    } catch (...) {
        return Log()->Log("CProcessInterfaceYC::SendPacket", __LINE__, E_ERROR, -1, "%s", "Unknown exception!");
    }
}
