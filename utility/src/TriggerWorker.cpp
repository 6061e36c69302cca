#include "TriggerWorker.h"

CTriggerWorker::CTriggerWorker(CVellTimerMgr* mgr) : m_pMgr(mgr) {}

CTriggerWorker::~CTriggerWorker()
{
    StopAndJoin();
}

void CTriggerWorker::Fire(tagTimer& entry)
{
    if (IsWorking()) {
        return;
    }
    // The previous run has ended its working state; join it before the copy
    // it may still read is replaced.
    Wait();
    m_timer = entry;
    BeginThread();
}

int CTriggerWorker::ThreadEntry()
{
    if (m_timer.pTimer != nullptr) {
        unsigned long span = m_timer.ulSpan;
        const int rc = m_timer.pTimer->OnTimer(m_timer.key, span);
        if (m_pMgr != nullptr && rc == 0 && span != m_timer.ulSpan) {
            m_pMgr->UpdateInterval(m_timer.pTimer, m_timer.key, span);
        }
    }
    EndThread();
    return 0;
}
