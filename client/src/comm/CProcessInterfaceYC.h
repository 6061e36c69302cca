// CProcessInterfaceYC: the process of the broadcast connection YC: proxy
// handshake, login, heartbeat, connection state, and hand-over of every
// other packet to the connection point (and so to the communication
// handler's Forward with key 4).
//
// Init(node) ("IFYC"): on its first call reads "user_type" and "user_id";
// every call copies the real target host and port and the proxy settings
// from `proxySettings` (authentication when the user is not empty).
// OnConnect: logs "YC OnConnect socket (%d) %s:%d", runs the proxy handshake
// (CProxyHandshake; replies are read and checked), sends the login, creates
// the 16-second heartbeat timer and posts WM_HJ_CONN_STATE 1 to
// g_hConnStateWnd.  A failed handshake or login send closes the connection
// (Disconnect), so the framework reconnects.
// OnPacket: decodes a broadcast packet (an undecodable frame is logged and
// dropped), resets the idle-tick counter, then "RspLogin" -> OnRspLogin
// (logged in exactly when "RspCode" is "0000"), "ConnectTest" -> answered
// with "ConnectTestRsp", "ConnectTestRsp" -> nothing, anything else is
// logged ("YC %s") and passed up.
// OnTimer (every 16 s, timer manager thread): when nothing arrived since the
// last tick a "ConnectTest" goes out; a failed send, or kMaxSilentTicks ticks
// in a row without anything received, closes the connection (the framework
// reconnects and the next connection makes a new timer).
// OnClose: clears the logged-in flag, logs "YC OnClose socket (%d) %s:%d",
// destroys the timer, posts WM_HJ_CONN_STATE 2.
// SendPacket: a broadcast packet, encoded and sent whole; -1 for any other
// packet ("packet error!") or a failed send.
// The login packet carries no password; packets are logged as printed.
// Threading: OnConnect, OnPacket, OnClose on the selector thread; OnTimer on
// the timer manager's thread; a recursive mutex serialises sends and the
// idle-tick counter.
#pragma once

#include "CTcpAppProcessClient.h"
#include "VellMutex.h"

#include <atomic>
#include <chrono>
#include <string>

class CBroadcastPacket;

class CProcessInterfaceYC : public CTcpAppProcessClient {
public:
    static constexpr unsigned long kHeartbeatSeconds = 16;
    static constexpr int kMaxSilentTicks = 4;

    CProcessInterfaceYC();
    ~CProcessInterfaceYC() override;

    virtual bool IsLogin() const { return m_logged.load(); }
    virtual int SendConnectTest();
    virtual int SendConnectTestRsp();
    virtual int SendLogin();
    virtual int OnRspLogin(CBroadcastPacket& packet);

    int Init(CConfig* node) override;
    int OnPacket(const char* data, std::size_t len) override;
    int OnConnect() override;
    int OnTimer(unsigned long& interval) override;
    void OnClose() override;
    int SendPacket(CPacket& packet) override;
    tagPacketLayout GetPacketLayout() const override;
    std::string GetProcessName() const override;

    int IdleTicks();
    void SetProxyStepTimeout(std::chrono::milliseconds t) { m_proxyStep = t; }

private:
    int SendBroadcast(CBroadcastPacket& packet);
    void PostState(unsigned long state);

    bool m_userRead = false;
    std::string m_userType;
    std::string m_userId;
    std::string m_targetHost;
    int m_targetPort = 0;
    int m_proxyType = 0;
    std::string m_proxyAddr;
    int m_proxyPort = 0;
    std::string m_proxyUser;
    std::string m_proxyPassword;
    bool m_useAuth = false;
    std::atomic<bool> m_logged{false};
    int m_idleTicks = 0;
    CVellMutex m_mutex;
    std::chrono::milliseconds m_proxyStep{5000};
};
