// CVellMutex: the recursive mutex used by every lock of the library.
//
// The thread that holds the mutex may lock it again and must unlock it as many
// times.  Process-private.  Lock and Unlock report nothing; a failure of the
// threads library is not surfaced.  Objects cannot be copied or assigned: a
// lock names exactly one underlying mutex, destroyed with its owner.
#pragma once

#include <pthread.h>

#include "HobrinExport.h"

class HOBRIN_API CVellMutex {
public:
    CVellMutex();
    ~CVellMutex();

    CVellMutex(const CVellMutex&) = delete;
    CVellMutex& operator=(const CVellMutex&) = delete;

    // Blocks until the calling thread holds the mutex; at once when it already
    // holds it (the hold count goes up).
    void Lock();
    // Takes the mutex when it is free or held by the calling thread; false
    // at once when another thread holds it.
    bool TryLock();
    // Releases one hold.
    void Unlock();

protected:
    pthread_mutexattr_t m_attr;
    pthread_mutex_t m_mutex;
};
