// CSingleton<T>: the process-wide single object of class T.
//
// T derives from CSingleton<T>, keeps its constructor and destructor
// non-public and declares `friend class CSingleton<T>;`.  Instance() creates
// the object with new on first use (double-checked: an atomic pointer read
// without a lock, then a second test under m_mutexSingleton) and registers
// Destroy to delete it at process exit; later calls return the same pointer
// without locking.  A failed allocation leaves the pointer null and Instance
// returns null.  Instance may be called from any thread at any time.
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

    static std::atomic<T*> m_pInstance;
    static CVellMutex m_mutexSingleton;
};

template <class T>
std::atomic<T*> CSingleton<T>::m_pInstance{nullptr};

template <class T>
CVellMutex CSingleton<T>::m_mutexSingleton;

template <class T>
T* CSingleton<T>::Instance()
{
    T* p = m_pInstance.load(std::memory_order_acquire);
    if (p == nullptr) {
        m_mutexSingleton.Lock();
        p = m_pInstance.load(std::memory_order_relaxed);
        if (p == nullptr) {
            p = new (std::nothrow) T;
            if (p != nullptr) {
                m_pInstance.store(p, std::memory_order_release);
                std::atexit(&CSingleton<T>::Destroy);
            }
        }
        m_mutexSingleton.Unlock();
    }
    return p;
}

template <class T>
void CSingleton<T>::Destroy()
{
    m_mutexSingleton.Lock();
    T* p = m_pInstance.exchange(nullptr, std::memory_order_acq_rel);
    m_mutexSingleton.Unlock();
    delete p;
}
