// CVellSem: an unnamed, process-private counting semaphore.
//
// V raises the count and wakes one waiter; P waits until the count is above 0
// and lowers it; Try lowers it only when it is above 0.  Each returns 0, or -1
// with errno as the POSIX semaphore call left it (EINTR when P is interrupted,
// EAGAIN when Try finds the count at 0).  Not copyable.
#pragma once

#include <semaphore.h>

#include "HobrinExport.h"

class HOBRIN_API CVellSem {
public:
    CVellSem();
    explicit CVellSem(int count);
    ~CVellSem();

    CVellSem(const CVellSem&) = delete;
    CVellSem& operator=(const CVellSem&) = delete;

    int V();
    int P();
    int Try();

private:
    sem_t m_sem;
};
