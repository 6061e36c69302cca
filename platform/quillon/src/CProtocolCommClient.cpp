/*
 * Keeps one client connection to a configured server on the shared selector. Init resolves the
 * address. Start holds the selector and schedules a first connect attempt. TryConnect starts a
 * non-blocking connect, watched for writability and bounded by a time-out. OnConnectReady checks
 * the result and hands the socket to OnConnect. Failures and process closes lead to ScheduleRetry,
 * which keeps at most one retry timer. Timer ids are guarded by m_timerLock. Stop moves the stage
 * off running first, then tears everything down on the selector thread.
 */
#include "CProtocolCommClient.h"

#include "CAppProcess.h"
#include "ConfigNumber.h"
#include "CProtocolProcess.h"
#include "CSocketIo.h"
#include "Config.h"
#include "QuillonLog.h"

#include <netinet/in.h>
#include <poll.h>

#include <cstdlib>

class CProtocolCommClient::CConnector : public CIoHandler {
public:
    explicit CConnector(CProtocolCommClient* owner) : m_owner(owner) {}
    void OnIoEvent(int fd, short) override { m_owner->OnConnectReady(fd); }

private:
    CProtocolCommClient* m_owner;
};

CProtocolCommClient::CProtocolCommClient() : m_connector(new CConnector(this))
{
}

CProtocolCommClient::~CProtocolCommClient()
{
    // Passing false means only the link is dropped; the process's close path is not run from the
    // destructor.
    StopIo(false);
    if (!m_abandoned)
        delete m_connector;   // else the stuck selector may still call it: left alive
}

int CProtocolCommClient::Init(CConfig* node)
{
    // A refused configuration leaves no old server behind to reconnect to.
    m_host.clear();
    m_port = 0;
    if (!node)
        return -1;
    std::string host;
    long port = 0, value = 0;
    node->GetProperty("ip", host);
    in_addr addr{};
    // Both "ip" and a port up to 65535 are required. The name is resolved here, once, and every
    // connect attempt reuses the stored address.
    if (host.empty() || !quillon::ReadPositive(node, "port", 65535, port))
        return -1;
    if (!CSocketIo::ResolveIPv4(host, addr)) {
        QUILLON_LOG("CProtocolCommClient::Init", E_ERROR, "%s does not resolve", host.c_str());
        return -1;
    }
    m_host = host;
    m_port = static_cast<int>(port);
    m_addr = addr.s_addr;
    // The optional values are taken only when ReadPositive accepts them: connect_timeout in
    // seconds up to 3600, and reconnect_interval in milliseconds up to 3600000.
    if (quillon::ReadPositive(node, "connect_timeout", 3600, value))
        m_connectTimeout = std::chrono::seconds(value);
    if (quillon::ReadPositive(node, "reconnect_interval", 3600000, value))
        m_reconnect = std::chrono::milliseconds(value);
    // The stage moves only from created to init, so calling Init on a running client leaves it
    // running.
    if (GetStage() == STAGE_CREATED)
        SetStage(STAGE_INIT);
    return 0;
}

void CProtocolCommClient::SetTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds reconnect)
{
    m_connectTimeout = connect;
    m_reconnect = reconnect;
}

int CProtocolCommClient::Start()
{
    if (GetStage() == STAGE_RUNNING)
        return 0;
    if (m_host.empty() || m_port <= 0)
        return -1;
    // The selector is started once and held until StopIo succeeds.
    if (!m_selectorHeld) {
        if (GetSelector()->Start() != 0)
            return -1;
        m_selectorHeld = true;
    }
    SetStage(STAGE_RUNNING);
    std::lock_guard<std::mutex> g(m_timerLock);
    // A zero delay runs the first attempt from the selector. The callback clears its own id under
    // the lock before connecting, so ScheduleRetry can arm a new timer.
    m_retryTimer = GetSelector()->Schedule(std::chrono::milliseconds(0), [this] {
        {
            std::lock_guard<std::mutex> t(m_timerLock);
            m_retryTimer = 0;
        }
        TryConnect();
    });
    return 0;
}

void CProtocolCommClient::TryConnect()
{
    // No attempt is made while not running, while a connect is pending, or while a process holds
    // the link.
    if (GetStage() != STAGE_RUNNING || m_connectingFd >= 0 || CurrentProcess())
        return;
    in_addr addr{};
    addr.s_addr = m_addr;
    bool inProgress = false;
    const int fd = CSocketIo::StartConnect(addr, m_port, inProgress);
    if (fd < 0) {
        ScheduleRetry();
        return;
    }
    // A connect that finished at once skips the watch and goes straight to the result check.
    if (!inProgress) {
        m_connectingFd = fd;
        OnConnectReady(fd);
        return;
    }
    m_connectingFd = fd;
    GetSelector()->Watch(fd, POLLOUT, m_connector);
    std::lock_guard<std::mutex> g(m_timerLock);
    m_connectTimer = GetSelector()->Schedule(m_connectTimeout, [this] {
        {
            std::lock_guard<std::mutex> t(m_timerLock);
            m_connectTimer = 0;
        }
        if (m_connectingFd >= 0) {
            GetSelector()->Unwatch(m_connectingFd);
            CSocketIo::Close(m_connectingFd);
            ScheduleRetry();
        }
    });
}

void CProtocolCommClient::OnConnectReady(int fd)
{
    // Ignores events for a socket that is no longer the pending one.
    if (fd != m_connectingFd)
        return;
    GetSelector()->Unwatch(fd);
    {
        std::lock_guard<std::mutex> g(m_timerLock);
        if (m_connectTimer) {
            GetSelector()->Cancel(m_connectTimer);
            m_connectTimer = 0;
        }
    }
    m_connectingFd = -1;
    std::string localAddr, peerAddr;
    int localPort = 0, peerPort = 0;
    // The socket is kept only when the connect succeeded and both addresses are readable;
    // otherwise it is closed and a retry is scheduled.
    if (CSocketIo::ConnectResult(fd) != 0 || !CSocketIo::LocalAddress(fd, localAddr, localPort)
        || !CSocketIo::PeerAddress(fd, peerAddr, peerPort)) {
        CSocketIo::Close(fd);
        ScheduleRetry();
        return;
    }
    // Stop may have run while the connect was pending, so the socket is closed with no retry.
    if (GetStage() != STAGE_RUNNING) {
        CSocketIo::Close(fd);
        return;
    }
    OnConnect(fd, localAddr, localPort, peerAddr, peerPort, 0);
}

int CProtocolCommClient::OnConnect(int sock, const std::string&, int, const std::string&, int, int)
{
    CProtocolProcess* process = CurrentProcess();
    // Succeeds only when the current process already owns this socket. State 1 is what SendPacket
    // requires.
    if (process && process->SocketID() == sock) {
        m_connState = 1;
        return 0;
    }
    m_connState = 2;
    ScheduleRetry();
    return -1;
}

void CProtocolCommClient::ScheduleRetry()
{
    if (GetStage() != STAGE_RUNNING)
        return;
    QUILLON_LOG("CProtocolCommClient::ScheduleRetry", E_SYSINFO, "%s:%d not connected, retrying in %lld ms",
                m_host.c_str(), m_port, static_cast<long long>(m_reconnect.count()));
    std::lock_guard<std::mutex> g(m_timerLock);
    // Only one retry timer is pending at a time. Two failures 5 ms apart still give a single
    // attempt after m_reconnect, although both are logged.
    if (m_retryTimer)
        return;
    m_retryTimer = GetSelector()->Schedule(m_reconnect, [this] {
        {
            std::lock_guard<std::mutex> t(m_timerLock);
            m_retryTimer = 0;
        }
        TryConnect();
    });
}

int CProtocolCommClient::NotifyConnect()
{
    if (GetStage() != STAGE_RUNNING)
        return -1;
    ScheduleRetry();
    return 0;
}

void CProtocolCommClient::OnProcessClose(CProtocolProcess* process)
{
    // The base close path runs first, then a reconnect is scheduled while the client is still
    // running.
    CProtocolCommImp::OnProcessClose(process);
    if (GetStage() == STAGE_RUNNING)
        NotifyConnect();
}

int CProtocolCommClient::SendPacket(CPacket& packet)
{
    if (m_connState.load() != 1)
        return -1;
    // The process lock keeps the process from being cleared or replaced during the send. Only a
    // CAppProcess can send.
    std::lock_guard<std::recursive_mutex> g(m_procLock);
    CAppProcess* app = dynamic_cast<CAppProcess*>(m_process);
    return app ? app->SendPacket(packet) : -1;
}

void CProtocolCommClient::StopIo(bool runClosePath)
{
    if (!m_selectorHeld || m_abandoned)
        return;
    // Runs on the selector thread and waits at most m_stopCeiling. It cancels both timers, closes
    // a pending connect, then either runs the full close path or only drops the process.
    const bool ran = GetSelector()->RunSync([this, runClosePath] {
        {
            std::lock_guard<std::mutex> g(m_timerLock);
            if (m_retryTimer)
                GetSelector()->Cancel(m_retryTimer);
            if (m_connectTimer)
                GetSelector()->Cancel(m_connectTimer);
            m_retryTimer = m_connectTimer = 0;
        }
        if (m_connectingFd >= 0) {
            GetSelector()->Unwatch(m_connectingFd);
            CSocketIo::Close(m_connectingFd);
        }
        if (runClosePath)
            ProcessClosed(CurrentProcess());
        else
            DropProcess();
    }, m_stopCeiling);
    m_connState = 2;
    if (!ran) {
        // A selector callback is stuck: tearing down now could free what it is
        // using, and leaving the selector would join a thread that does not end.
        m_abandoned = true;
        QUILLON_LOG("CProtocolCommClient::Stop", E_CRITICAL,
                    "%s:%d: the selector did not answer within %lld ms; connection abandoned", m_host.c_str(), m_port,
                    static_cast<long long>(m_stopCeiling.count()));
        return;
    }
    m_selectorHeld = false;
    GetSelector()->Stop();
}

void CProtocolCommClient::Stop()
{
    // Leaving the running stage first means ScheduleRetry and OnProcessClose add no retry while
    // the close path runs.
    if (GetStage() == STAGE_RUNNING)
        SetStage(STAGE_STOPPING);
    StopIo(true);
}

void CProtocolCommClient::Finish()
{
    Stop();
    SetStage(STAGE_FINISHED);
}
