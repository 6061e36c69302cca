// CTriggerWorker: runs one timer callback once on a thread of its own.
//
// Fire copies an entry and starts the thread, unless the thread of an
// earlier Fire still runs (then it does nothing).  The thread calls the
// entry's OnTimer with the copied key and span; when the callback returns 0
// with a changed span and the worker has a manager, that manager's entries
// of (timer, key) take the new span.  The destructor stops and joins the
// thread.
#pragma once

#include "VellTimerMgr.h"

class HOBRIN_API CTriggerWorker : public CWorkThread {
public:
    explicit CTriggerWorker(CVellTimerMgr* mgr);
    ~CTriggerWorker() override;

    void Fire(tagTimer& entry);

    int ThreadEntry() override;
    int End() override { return 0; }

private:
    tagTimer m_timer;
    CVellTimerMgr* m_pMgr;
};
