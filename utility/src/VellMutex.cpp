/*
 * Wraps a POSIX mutex created with the recursive attribute, so the owning thread may lock it again
 * and must unlock it as many times as it locked it.
 */
#include "VellMutex.h"

CVellMutex::CVellMutex()
{
    pthread_mutexattr_init(&m_attr);
    pthread_mutexattr_settype(&m_attr, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutex_init(&m_mutex, &m_attr);
}

CVellMutex::~CVellMutex()
{
    pthread_mutex_destroy(&m_mutex);
    pthread_mutexattr_destroy(&m_attr);
}

void CVellMutex::Lock()
{
    pthread_mutex_lock(&m_mutex);
}

bool CVellMutex::TryLock()
{
    return pthread_mutex_trylock(&m_mutex) == 0;
}

void CVellMutex::Unlock()
{
    pthread_mutex_unlock(&m_mutex);
}
