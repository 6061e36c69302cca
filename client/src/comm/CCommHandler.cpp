/*
 * Owns the client's communication set-up. Init loads Config.ini, starts the logger and creates the
 * six points B1C-B6C. The OpenInterface calls then aim each route at a server through its config
 * section, and OpenInterfaceYC builds and starts the YC protocol connection, bound to this
 * handler. Forward hands each packet it receives to every registered receiver, read from an
 * immutable list that registration replaces under a lock. Init must precede the Open calls.
 * Finish, also run by the destructor, stops YC and the timer manager before releasing the points
 * and the config.
 */
#include "CCommHandler.h"

#include "CBroadcastPacket.h"
#include "CPacket.h"
#include "CProcessInterfaceB1C.h"
#include "CProcessInterfaceB2C.h"
#include "CProcessInterfaceB3C.h"
#include "CProcessInterfaceB4C.h"
#include "CProcessInterfaceB5C.h"
#include "CProcessInterfaceB6C.h"
#include "CProtocolCpCli.h"
#include "Config.h"
#include "ConsoleText.h"
#include "Logger.h"
#include "SessionInfo.h"
#include "VellTimerMgrImp.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace CommHandler {

namespace {

CLogger* Log()
{
    return CSingleton<CLogger>::Instance();
}

// Why the file cannot be read as Config.ini (the system's text for a file
// error, or our own words); empty for a readable regular file with content.
std::string UnreadableReason(const std::string& path)
{
    // Each failure gets its own reason: a missing path, a directory, a non-regular file and a file
    // that cannot be opened for reading. A file that exists but is empty is refused too.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return std::strerror(errno);
    if (S_ISDIR(st.st_mode))
        return std::strerror(EISDIR);
    if (!S_ISREG(st.st_mode))
        return "不是普通文件";
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::strerror(errno);
    ::close(fd);
    return st.st_size == 0 ? "文件为空" : "";
}

// Config.ini configures the logger, so a Config.ini that cannot be used has
// no log to go to: the terminal is told, in one line, which file and why.
int ReportUnusableConfig(const std::string& path, const std::string& reason)
{
    const std::string line = ConsoleText("配置文件无法使用：") + path + ConsoleText("（" + reason + "）\n");
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
    return -1;
}

} // namespace

CCommHandler::CCommHandler()
    : m_config(std::make_unique<CConfigImpl>()), m_receivers(std::make_shared<const Receivers>())
{
}

CCommHandler::~CCommHandler()
{
    Finish();
}

int CCommHandler::OnCpConnect(const unsigned& key)
{
    // Keys 0-6 are accepted and any larger key gets -1, the same range Forward accepts. OnCpLogin
    // accepts every key.
    return key > 6 ? -1 : 0;
}

int CCommHandler::OnCpClose(const unsigned& key)
{
    return key > 6 ? -1 : 0;
}

int CCommHandler::OnCpLogin(const unsigned&)
{
    return 0;
}

int CCommHandler::OnCpLogout(const unsigned& key)
{
    return key > 6 ? -1 : 0;
}

int CCommHandler::Init(const std::string& appFolder)
{
    m_appFolder = appFolder;
    CProcessInterfaceB1C::SetAppFolder(appFolder);
    if (!m_config)
        return -1;
    const std::string path = appFolder + "Config.ini";
    const std::string reason = UnreadableReason(path);
    // A file that passes the checks but fails to load has no reason from UnreadableReason, so it
    // is reported with the system's EIO text.
    if (!reason.empty() || m_config->Load(path, false) != 0)
        return ReportUnusableConfig(path, reason.empty() ? std::strerror(EIO) : reason);
    CLogger* logger = Log();
    // The logger is configured from the config's logger section. A failure here can only go to the
    // terminal, because no log is running yet.
    if (!logger || logger->Initial(m_config->GetProperties("logger")) != 0)
        return ReportUnusableConfig(path, "没有可用的日志设置（logger.type）");
    if (logger->Start() != 0)
        return -1;

    std::string value;
    // Each built-in value is replaced only when its COMM entry exists and is non-empty. Otherwise
    // commKeys keeps what it held.
    if (m_config->GetProperty("COMM.3DesKey", value) == 0 && !value.empty())
        commKeys.builtInKey = value;
    if (m_config->GetProperty("COMM.3DesIV", value) == 0 && !value.empty())
        commKeys.builtInIv = value;
    if (m_config->GetProperty("COMM.SessionID", value) == 0 && !value.empty())
        commKeys.builtInSessionId = value;

    // These are nothrow allocations: a failed one leaves that point null. OpenShort then refuses
    // the point with -1, and its getter returns null.
    m_b1c.reset(new (std::nothrow) CTcpShortCpCli<CProcessInterfaceB1C>());
    m_b2c.reset(new (std::nothrow) CTcpShortCpCli<CProcessInterfaceB2C>());
    m_b3c.reset(new (std::nothrow) CTcpShortCpCli<CProcessInterfaceB3C>());
    m_b4c.reset(new (std::nothrow) CTcpShortCpCli<CProcessInterfaceB4C>());
    m_b5c.reset(new (std::nothrow) CTcpShortCpCli<CProcessInterfaceB5C>());
    m_b6c.reset(new (std::nothrow) CTcpShortCpCli<CProcessInterfaceB6C>());
    return 0;
}

CConfig* CCommHandler::GetConfig() const
{
    return m_config.get();
}

CConfig* CCommHandler::RouteNode(const char* name) const
{
    if (!m_config)
        return nullptr;
    CConfig* node = m_config->GetProperties(name);
    // An empty section counts as missing, so the Open calls on it either do nothing or fail, as
    // their missingFails flag decides.
    if (!node || node->IsEmpty())
        return nullptr;
    return node;
}

template <class P>
int CCommHandler::OpenShort(P* point, const char* name, bool missingFails,
                            const std::vector<std::pair<std::string, std::string>>& keys)
{
    if (!m_config || !point)
        return -1;
    CConfig* node = RouteNode(name);
    if (!node)
        return missingFails ? -1 : 0;
    // The caller's values overwrite the section's entries before Init reads them. For example,
    // OpenInterfaceB3C sets ip and SessionID and leaves the configured port in place.
    for (const auto& kv : keys)
        node->SetProperty(kv.first, kv.second);
    // A refused address or port leaves the point unconfigured (its requests
    // fail) and is reported, rather than the route keeping its old server.
    const int result = point->Init(node);
    point->SetProxy(proxySettings.type, proxySettings.address, proxySettings.port, proxySettings.user,
                    proxySettings.password);
    if (result != 0)
        return Log()->Log("CommHandler::CCommHandler::OpenShort", __LINE__, E_ERROR, -1, "%s: address or port refused",
                          name);
    return 0;
}

int CCommHandler::OpenInterfaceB1C(const std::string& ip, const std::string& port)
{
    // B1C and B2C require their sections (missingFails true). The other four short routes treat a
    // missing section as nothing to open and return 0.
    return OpenShort(m_b1c.get(), "IFB1C", true, {{"ip", ip}, {"port", port}});
}

int CCommHandler::OpenInterfaceB2C(const std::string& ip)
{
    return OpenShort(m_b2c.get(), "IFB2C", true, {{"ip", ip}});
}

int CCommHandler::OpenInterfaceB3C(const std::string& ip, const std::string& sessionId)
{
    return OpenShort(m_b3c.get(), "IFB3C", false, {{"ip", ip}, {"SessionID", sessionId}});
}

int CCommHandler::OpenInterfaceB4C(const std::string& ip)
{
    return OpenShort(m_b4c.get(), "IFB4C", false, {{"ip", ip}});
}

int CCommHandler::OpenInterfaceB5C(const std::string& ip)
{
    return OpenShort(m_b5c.get(), "IFB5C", false, {{"ip", ip}});
}

int CCommHandler::OpenInterfaceB6C(const std::string& ip)
{
    return OpenShort(m_b6c.get(), "IFB6C", false, {{"ip", ip}});
}

int CCommHandler::OpenInterfaceYC(const std::string& ip, const std::string& userId)
{
    CConfig* node = RouteNode("IFYC");
    if (!node)
        return -1;
    // With a proxy, the section is aimed at the proxy's address and port, and the real target is
    // kept in proxySettings: the given ip and the port configured for IFYC. Without a proxy, only
    // ip is replaced.
    if (proxySettings.type != 0) {
        std::string port;
        node->GetProperty("port", port);
        proxySettings.targetHost = ip;
        proxySettings.targetPort = std::atoi(port.c_str());
        node->SetProperty("ip", proxySettings.address);
        node->SetProperty("port", std::to_string(proxySettings.port));
    } else {
        node->SetProperty("ip", ip);
    }
    node->SetProperty("user_id", userId);
    Log()->Log("CommHandler::CCommHandler::OpenInterfaceYC", __LINE__, E_NOTICE, 0, "%s", "初始化连接点YC");

    // Any earlier YC connection is stopped and finished before it is replaced, so a second call
    // reconnects instead of running two connections.
    if (m_yc) {
        m_yc->Stop();
        m_yc->Finish();
        m_yc.reset();
    }
    m_yc.reset(new (std::nothrow) CProtocolCpCli());
    if (!m_yc)
        return -1;
    m_yc->Bind(this, kYcKey);
    if (m_yc->Init(node) != 0)
        return -1;
    CVellTimerMgrImp* timers = CSingleton<CVellTimerMgrImp>::Instance();
    // m_timerMgrStarted records that the start succeeded, so Finish stops the timer manager only
    // in that case. A failed timer start does not fail this call.
    if (timers && timers->Start() == 0)
        m_timerMgrStarted = true;
    return m_yc->Start() == 0 ? 0 : -1;
}

void CCommHandler::RegisterReceiver(CPacketReceiver* receiver)
{
    if (!receiver)
        return;
    std::lock_guard<std::mutex> g(m_receiverLock);
    std::shared_ptr<const Receivers> now = m_receivers.load();
    // Registering the same receiver twice is ignored. Otherwise a copy of the list gets the
    // receiver and replaces the old list, so a Forward already walking the old list is not
    // disturbed.
    if (std::find(now->begin(), now->end(), receiver) != now->end())
        return;
    auto next = std::make_shared<Receivers>(*now);
    next->push_back(receiver);
    m_receivers.store(std::move(next));
}

std::size_t CCommHandler::ReceiverCount() const
{
    return m_receivers.load()->size();
}

int CCommHandler::Forward(CPacket& packet, const unsigned& key)
{
    if (key >= 7)
        return -1;
    // A pair packet's name is logged in place; other packets name a copy.
    const auto* pairs = dynamic_cast<const CPairPacket*>(&packet);
    Log()->Log("CommHandler::CCommHandler::Forward", __LINE__, E_ERROR, 0, "ApiName:%s",
               pairs ? pairs->CmdId().c_str() : packet.GetCmdID().c_str());
    // Receivers are called on the caller's thread, in registration order, with the same packet
    // object. Any change one receiver makes to the packet is seen by the next.
    const std::shared_ptr<const Receivers> receivers = m_receivers.load();
    for (CPacketReceiver* r : *receivers)
        r->OnRecvPacket(packet);
    return 0;
}

void CCommHandler::Finish()
{
    // Finish can run twice, once explicitly and again from the destructor. Each step checks or
    // resets its member, so the second run does nothing.
    if (m_yc) {
        Log()->Log("CommHandler::CCommHandler::Finish", __LINE__, E_NOTICE, 0, "%s", "停止连接点YC");
        m_yc->Stop();
        Log()->Log("CommHandler::CCommHandler::Finish", __LINE__, E_NOTICE, 0, "%s", "清理连接点YC");
        m_yc->Finish();
        m_yc.reset();
    }
    if (m_timerMgrStarted) {
        if (CVellTimerMgrImp* timers = CSingleton<CVellTimerMgrImp>::Instance())
            timers->Stop();
        m_timerMgrStarted = false;
    }
    m_b1c.reset();
    m_b2c.reset();
    m_b3c.reset();
    m_b4c.reset();
    m_b5c.reset();
    m_b6c.reset();
    // After this, RouteNode returns null and Init returns -1, so the handler cannot be initialised
    // again.
    m_config.reset();
}

CConnectPointSync* CCommHandler::GetB1C() const { return m_b1c.get(); }
CConnectPointSync* CCommHandler::GetB2C() const { return m_b2c.get(); }
CConnectPointSync* CCommHandler::GetB3C() const { return m_b3c.get(); }
CConnectPointSync* CCommHandler::GetB4C() const { return m_b4c.get(); }
CConnectPointSync* CCommHandler::GetB5C() const { return m_b5c.get(); }
CConnectPointSync* CCommHandler::GetB6C() const { return m_b6c.get(); }

} // namespace CommHandler
