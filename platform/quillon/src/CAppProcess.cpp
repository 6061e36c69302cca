/*
 * Timer and send plumbing for application processes. Each process owns one CTimerHook, registered
 * with a timer manager under a key built from the process's own address, and the hook passes every
 * tick on to the process's virtual OnTimer. CreateTimer replaces any earlier timer under that key
 * and DestroyTimer removes it. The destructor also removes it, so the manager is not left holding
 * the hook. SendPacket encodes a packet and sends it through the process's SendData.
 */
#include "CAppProcess.h"
#include "CAppProcessClient.h"

#include "CPacket.h"
#include "CProtocolCommImp.h"
#include "VellTimer.h"
#include "VellTimerMgrImp.h"

#include <cstdio>

class CAppProcess::CTimerHook : public CVellTimer {
public:
    explicit CTimerHook(CAppProcess* owner) : m_owner(owner) {}
    // Converts the manager's span to the process's interval and lets OnTimer change it. A new span
    // is written back only when the interval changed. A non-zero result marks the process's timer
    // as off.
    int OnTimer(const std::string&, unsigned long& span) override
    {
        unsigned long interval = IntervalOf(span);
        const unsigned long before = interval;
        int r = m_owner->OnTimer(interval);
        if (interval != before)
            span = SpanOf(interval);
        if (r != 0)
            m_owner->m_timerOn = false;
        return r;
    }

private:
    CAppProcess* m_owner;
};

CAppProcess::CAppProcess() : m_hook(std::make_unique<CTimerHook>(this))
{
    char key[48];
    // The object's address makes the key distinct among live processes.
    std::snprintf(key, sizeof key, "quillon.process.%p", static_cast<void*>(this));
    m_timerKey = key;
}

CAppProcess::~CAppProcess()
{
    DestroyTimer();
}

int CAppProcess::SendPacket(CPacket& packet)
{
    unsigned int len = 0;
    const char* data = packet.Encode(len);
    if (!data)
        return -1;
    // A null encoding fails before anything is sent, and any negative send count becomes -1.
    return SendData(data, len) < 0 ? -1 : 0;
}

CVellTimerMgrIf* CAppProcess::Manager() const
{
    if (m_mgr)
        return m_mgr;
    return CSingleton<CVellTimerMgrImp>::Instance();
}

int CAppProcess::CreateTimer(unsigned long& interval)
{
    CVellTimerMgrIf* mgr = Manager();
    if (!mgr)
        return -1;
    // There is one timer per key, so an existing one is destroyed before the new one is created.
    if (m_timerOn.load())
        mgr->DestroyTimer(m_hook.get(), m_timerKey);
    int r = mgr->CreateTimer(m_hook.get(), SpanOf(interval), m_timerKey);
    // The flag follows the manager's answer, so a failed create leaves the timer marked off.
    m_timerOn = (r == 0);
    return r;
}

int CAppProcess::DestroyTimer()
{
    CVellTimerMgrIf* mgr = Manager();
    if (!mgr)
        return -1;
    m_timerOn = false;
    return mgr->DestroyTimer(m_hook.get(), m_timerKey);
}

int CAppProcess::OnTimer(unsigned long&)
{
    return 0;
}

CVellTimer* CAppProcess::GetTimerObject() const
{
    return m_hook.get();
}

int CAppProcessClient::OnRecvPacket(CPacket& packet)
{
    CProtocolCommImp* comm = GetComm();
    // Packets reach the bound connection object; a client that is not bound returns -1.
    return comm ? comm->OnRecvPacket(packet) : -1;
}
