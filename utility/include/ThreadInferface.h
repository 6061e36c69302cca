// CThreadInferface: base of an object that owns one POSIX thread.
//
// A derived class supplies the thread's body (ThreadEntry), a hook that wakes
// the body when it is asked to end (End), and two hooks that run on the new
// thread before and after the body (OnStart, OnStop).
//
// Lifecycle: idle -> BeginThread -> working -> EndThread -> idle at once, while
// the thread runs on until its body sees IsEnd() and returns.  BeginThread on
// an object whose previous thread has not been joined yet joins it first, so
// at most one thread runs per object.  A failed thread start returns the error
// number and leaves the object idle.
//
// Ownership: the thread is joined, never leaked.  Call StopAndJoin() in the
// destructor of the most derived class (End and the body are virtual and must
// still be callable while the thread stops); the base destructor raises the end
// flag and joins as a last resort.  Destroying the object on its own thread
// detaches the thread instead of joining it.
//
// Threading: one controlling thread at a time starts and stops an object.  The
// end and working flags are atomic; the body may poll IsEnd() freely.
// Objects cannot be copied.
#pragma once

#include <pthread.h>

#include <atomic>

#include "HobrinExport.h"

class HOBRIN_API CThreadInferface {
public:
    CThreadInferface();
    virtual ~CThreadInferface();

    CThreadInferface(const CThreadInferface&) = delete;
    CThreadInferface& operator=(const CThreadInferface&) = delete;

    // Starts the thread; 0 at once when it is already working, else the
    // thread-creation result (0 on success).
    virtual int BeginThread();
    // Raises the end flag, calls End and lowers the working flag; does not
    // wait for the thread.  Nothing when the object is not working.
    virtual void EndThread();
    // The thread's body; returns when IsEnd() is raised.
    virtual int ThreadEntry() = 0;
    // Called by EndThread (on the controlling thread) to wake the body.
    virtual int End() = 0;

    bool IsWorking() const { return m_nWorking.load() != 0; }

protected:
    virtual void OnStart() = 0;
    virtual void OnStop() = 0;

    bool IsEnd() const { return m_nEnd.load() != 0; }
    // Joins the thread when called from another thread; returns at once on
    // the object's own thread or when there is no thread to join.
    void Wait();
    // EndThread, then Wait.
    void StopAndJoin();
    // Creates the thread (pthread_create with default attributes); a
    // subclass may replace it, e.g. to simulate a failed start.
    virtual int CreateThread(pthread_t& handle, void* (*entry)(void*), void* arg);

private:
    static void* InvokeThreadEntry(void* arg);
    void Release();

    pthread_t m_thread{};
    std::atomic<int> m_nEnd{0};
    std::atomic<int> m_nWorking{0};
    bool m_bJoinable = false;
};
