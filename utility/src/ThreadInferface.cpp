#include "ThreadInferface.h"

namespace {
// The object whose body runs on the current thread (null on other threads).
thread_local const CThreadInferface* t_pCurrent = nullptr;
} // namespace

CThreadInferface::CThreadInferface() = default;

CThreadInferface::~CThreadInferface()
{
    // The derived part is gone already: End cannot be called here.  The body
    // of a well-behaved subclass was stopped by its own destructor; this only
    // makes sure no thread outlives the object unnoticed.
    m_nEnd.store(1);
    m_nWorking.store(0);
    Release();
}

void CThreadInferface::Release()
{
    if (!m_bJoinable) {
        return;
    }
    m_bJoinable = false;
    if (t_pCurrent == this) {
        pthread_detach(m_thread);
    } else {
        pthread_join(m_thread, nullptr);
    }
}

int CThreadInferface::BeginThread()
{
    if (m_nWorking.load() != 0) {
        return 0;
    }
    // The previous thread was asked to end; let it finish before its
    // successor clears the end flag.
    Release();
    m_nEnd.store(0);
    m_nWorking.store(1);
    const int rc = CreateThread(m_thread, &CThreadInferface::InvokeThreadEntry, this);
    if (rc != 0) {
        m_nWorking.store(0);
        return rc;
    }
    m_bJoinable = true;
    return 0;
}

int CThreadInferface::CreateThread(pthread_t& handle, void* (*entry)(void*), void* arg)
{
    return pthread_create(&handle, nullptr, entry, arg);
}

void CThreadInferface::EndThread()
{
    if (m_nWorking.load() == 0) {
        return;
    }
    m_nEnd.store(1);
    End();
    m_nWorking.store(0);
}

void* CThreadInferface::InvokeThreadEntry(void* arg)
{
    if (arg == nullptr) {
        return nullptr;
    }
    auto* self = static_cast<CThreadInferface*>(arg);
    t_pCurrent = self;
    self->OnStart();
    self->ThreadEntry();
    self->OnStop();
    t_pCurrent = nullptr;
    return nullptr;
}

void CThreadInferface::Wait()
{
    if (t_pCurrent == this) {
        return;
    }
    Release();
}

void CThreadInferface::StopAndJoin()
{
    EndThread();
    Wait();
}
