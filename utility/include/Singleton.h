// CSingleton<T>: the process-wide single object of class T.
//
// T derives from CSingleton<T>, keeps its constructor and destructor
// non-public, declares `friend class CSingleton<T>;` and has a private
// `void OnProcessExit()`.  Instance() creates the object with new on first
// use (double-checked: an atomic pointer read without a lock, then a second
// test under the singleton's lock) and registers Destroy to run at process
// exit; later calls return the same pointer without locking.  A failed
// allocation leaves the pointer null and Instance returns null.  Instance may
// be called from any thread at any time.
//
// Process exit: Destroy calls the object's OnProcessExit, which ends what the
// object runs (the logger finishes its devices, the timer manager stops and
// joins its thread) and leaves it in a stopped state for good.  The object
// itself is never deleted and the lock is never destroyed: threads that are
// still running while the process exits (and while static objects are being
// destroyed) keep getting the same, stopped object from Instance, never a
// freed one and never a new one.
//
// One object per T for the whole process: every T used across the library
// boundary is instantiated exactly once inside libHobrin (an explicit
// instantiation in T's source, announced in T's header with
// `extern template class CSingleton<T>;`), so the library, Tavrel and the
// client all see the same m_pInstance.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

#include "HobrinExport.h"
#include "VellMutex.h"

template <class T>
class HOBRIN_API CSingleton {
public:
    static T* Instance();

    CSingleton(const CSingleton&) = delete;
    CSingleton& operator=(const CSingleton&) = delete;

protected:
    CSingleton() = default;
    ~CSingleton() = default;

private:
    static void Destroy();
    // The creation lock; made on first use and never destroyed.
    static CVellMutex& Mutex();

    static std::atomic<T*> m_pInstance;
};

template <class T>
std::atomic<T*> CSingleton<T>::m_pInstance{nullptr};

template <class T>
CVellMutex& CSingleton<T>::Mutex()
{
    static CVellMutex* const mutex = new CVellMutex;
    return *mutex;
}

template <class T>
T* CSingleton<T>::Instance()
{
    T* p = m_pInstance.load(std::memory_order_acquire);
    if (p == nullptr) {
        CVellMutex& mutex = Mutex();
        mutex.Lock();
        p = m_pInstance.load(std::memory_order_relaxed);
        if (p == nullptr) {
            p = new (std::nothrow) T;
            if (p != nullptr) {
                m_pInstance.store(p, std::memory_order_release);
                std::atexit(&CSingleton<T>::Destroy);
            }
        }
        mutex.Unlock();
    }
    return p;
}

template <class T>
void CSingleton<T>::Destroy()
{
    T* p = m_pInstance.load(std::memory_order_acquire);
    if (p != nullptr)
        p->OnProcessExit();
}
