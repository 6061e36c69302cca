/*
 * Wraps an unnamed POSIX semaphore shared between threads of one process; a negative start count
 * is clamped to 0.
 */
#include "VellSem.h"

CVellSem::CVellSem()
{
    sem_init(&m_sem, 0, 0);
}

CVellSem::CVellSem(int count)
{
    sem_init(&m_sem, 0, count < 0 ? 0u : static_cast<unsigned>(count));
}

CVellSem::~CVellSem()
{
    sem_destroy(&m_sem);
}

int CVellSem::V()
{
    return sem_post(&m_sem);
}

int CVellSem::P()
{
    return sem_wait(&m_sem);
}

int CVellSem::Try()
{
    return sem_trywait(&m_sem);
}
