/*
 * Log device that turns each message at an enabled level into one line of current time, level and
 * text, and passes that line to every registered subscriber while holding the device mutex.
 * Register and UnRegister edit the subscriber list under the same mutex, and Open, Close and
 * Finish do no work.
 */
#include "NetLogDev.h"

#include <algorithm>
#include <string>

#include "Subscriber.h"
#include "VellGuard.h"

CNetLogDev::CNetLogDev(CLogger* owner) : CLogDevice(owner) {}

CNetLogDev::~CNetLogDev() = default;

int CNetLogDev::Open()
{
    return 0;
}

void CNetLogDev::Close() {}

void CNetLogDev::Finish() {}

void CNetLogDev::Log(const char* /*source*/, long /*line*/, VELL_LOG_LEVEL level, const char* text)
{
    if (!IsLevelEnabled(level))
        return;
    // The line reads "<time> <level>:<text>"; the source and line arguments are ignored.
    std::string line = CurrentTime();
    line += ' ';
    line += LevelString(level);
    line += ':';
    line += text;

    CVellGuard guard(m_mutexDev);
    // Index walk: a subscriber may register another one while being notified.
    for (std::size_t i = 0; i < m_vecSubscribers.size(); ++i)
        if (m_vecSubscribers[i] != nullptr)
            m_vecSubscribers[i]->Notify(line);
}

void CNetLogDev::Register(CSubscriber* subscriber)
{
    CVellGuard guard(m_mutexDev);
    // A subscriber already in the list is not added again, so it receives each line once.
    if (std::find(m_vecSubscribers.begin(), m_vecSubscribers.end(), subscriber) == m_vecSubscribers.end())
        m_vecSubscribers.push_back(subscriber);
}

void CNetLogDev::UnRegister(CSubscriber* subscriber)
{
    CVellGuard guard(m_mutexDev);
    const auto it = std::find(m_vecSubscribers.begin(), m_vecSubscribers.end(), subscriber);
    if (it != m_vecSubscribers.end())
        m_vecSubscribers.erase(it);
}
