// CommHandler::CCommHandler: the process's communication handler.  It owns
// the configuration (Config.ini of the application folder), the six short
// connection points B1C..B6C and the broadcast connection point YC, and hands
// every broadcast to the registered packet receivers.
//
// Init(appFolder): loads appFolder + "Config.ini", initialises and starts the
//   logger from its "logger" node, reads the optional built-in key settings
//   "COMM.3DesKey", "COMM.3DesIV", "COMM.SessionID" (defaults in CommKeys),
//   and creates the six short points (not initialised).  -1, with no point
//   made, when the file cannot be read or the logger refuses.  As there is
//   no log yet, standard error then gets one line (through ConsoleText):
//   "配置文件无法使用：<path>（<reason>）", the reason being the system's text
//   for the file error (missing, a folder, not readable), "文件为空", or
//   "没有可用的日志设置（logger.type）" for a file without logger settings
//   (a binary file among them).
// OpenInterfaceB1C(ip, port) ... OpenInterfaceB6C(ip): set the route node's
//   keys ("ip", B1C also "port", B3C also "SessionID"), initialise the point
//   and give it `proxySettings`.  A missing or empty node: -1 for B1C and B2C,
//   0 with nothing done for B3C..B6C.  -1 without a configuration or point,
//   and -1 (logged) when the point refuses the node's address or port: the
//   route is then unconfigured, its requests fail.  Opening again
//   re-initialises with the new values.
// OpenInterfaceYC(ip, userId): with a proxy, remembers ip and the node's
//   "port" as the real target in `proxySettings` and points the node at the
//   proxy; sets "user_id"; logs "初始化连接点YC"; makes the YC point (key 4),
//   starts the timer manager and the point.  -1 for a missing node, a point
//   that refuses the node (address or port unusable; nothing is started) or
//   a point that cannot start.  A second call replaces the running point.
// Forward(packet, key): -1 for a key of 7 or more; logs "ApiName:%s" at
//   error level and gives the packet to every receiver in registration order.
// Finish: stops YC ("停止连接点YC") and finishes it ("清理连接点YC") -- its
//   selector thread is joined -- then the short points, then the
//   configuration; the timer manager is stopped when this handler started it.
//   The program calls Finish explicitly before the logger goes; the
//   destructor calls it again (a no-op then).
// Threading: everything but Forward on the user-interface thread; Forward on
// the selector thread.  The receiver list is replaced whole by
// RegisterReceiver (under a lock) and read by Forward without one: a packet
// goes to the receivers registered when it arrived.
#pragma once

#include "CPacketReceiver.h"
#include "CProtocolCpMgr.h"
#include "CTcpShortCpCli.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CConfig;
class CConfigImpl;
class CConnectPointSync;
class CProtocolCpCli;
class CProcessInterfaceB1C;
class CProcessInterfaceB2C;
class CProcessInterfaceB3C;
class CProcessInterfaceB4C;
class CProcessInterfaceB5C;
class CProcessInterfaceB6C;

namespace CommHandler {

class CCommHandler : public CProtocolCpMgr {
public:
    static constexpr unsigned kYcKey = 4;

    CCommHandler();
    ~CCommHandler() override;
    CCommHandler(const CCommHandler&) = delete;
    CCommHandler& operator=(const CCommHandler&) = delete;

    int OnCpConnect(const unsigned& key) override;
    int OnCpClose(const unsigned& key) override;
    int OnCpLogin(const unsigned& key) override;
    int OnCpLogout(const unsigned& key) override;
    int Forward(CPacket& packet, const unsigned& key) override;

    int Init(const std::string& appFolder);
    int OpenInterfaceB1C(const std::string& ip, const std::string& port);
    int OpenInterfaceB2C(const std::string& ip);
    int OpenInterfaceB3C(const std::string& ip, const std::string& sessionId);
    int OpenInterfaceB4C(const std::string& ip);
    int OpenInterfaceB5C(const std::string& ip);
    int OpenInterfaceB6C(const std::string& ip);
    int OpenInterfaceYC(const std::string& ip, const std::string& userId);
    void RegisterReceiver(CPacketReceiver* receiver);
    void Finish();

    CConnectPointSync* GetB1C() const;
    CConnectPointSync* GetB2C() const;
    CConnectPointSync* GetB3C() const;
    CConnectPointSync* GetB4C() const;
    CConnectPointSync* GetB5C() const;
    CConnectPointSync* GetB6C() const;
    CProtocolCpCli* GetYC() const { return m_yc.get(); }
    CConfig* GetConfig() const;
    const std::string& AppFolder() const { return m_appFolder; }
    std::size_t ReceiverCount() const;

private:
    CConfig* RouteNode(const char* name) const;
    template <class P>
    int OpenShort(P* point, const char* name, bool missingFails,
                  const std::vector<std::pair<std::string, std::string>>& keys);

    std::unique_ptr<CConfigImpl> m_config;
    std::unique_ptr<CProtocolCpCli> m_yc;
    std::unique_ptr<CTcpShortCpCli<CProcessInterfaceB1C>> m_b1c;
    std::unique_ptr<CTcpShortCpCli<CProcessInterfaceB2C>> m_b2c;
    std::unique_ptr<CTcpShortCpCli<CProcessInterfaceB3C>> m_b3c;
    std::unique_ptr<CTcpShortCpCli<CProcessInterfaceB4C>> m_b4c;
    std::unique_ptr<CTcpShortCpCli<CProcessInterfaceB5C>> m_b5c;
    std::unique_ptr<CTcpShortCpCli<CProcessInterfaceB6C>> m_b6c;
    std::string m_appFolder;
    using Receivers = std::vector<CPacketReceiver*>;
    std::mutex m_receiverLock;   // serialises RegisterReceiver
    std::atomic<std::shared_ptr<const Receivers>> m_receivers;
    bool m_timerMgrStarted = false;
};

} // namespace CommHandler
