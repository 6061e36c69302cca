// CVellGuard: holds a CVellMutex locked for the guard's own lifetime (scope
// lock); the destructor unlocks it, also when the scope is left by an
// exception.  Not copyable.
#pragma once

#include "VellMutex.h"

class HOBRIN_API CVellGuard {
public:
    explicit CVellGuard(CVellMutex& mutex) : m_mutex(mutex) { m_mutex.Lock(); }
    ~CVellGuard() { m_mutex.Unlock(); }

    CVellGuard(const CVellGuard&) = delete;
    CVellGuard& operator=(const CVellGuard&) = delete;

private:
    CVellMutex& m_mutex;
};
