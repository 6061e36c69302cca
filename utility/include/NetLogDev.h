// CNetLogDev: the publishing device ("netlog").  It does no network input or
// output: each line of an enabled level is built as
// "YYYY-MM-DD HH:MM:SS LEVEL:text" (no source, no line end) and handed to every
// registered subscriber, in registration order, on the logging thread.
//
// Keys: "level" only (see CLogDevice).  Subscribers are not owned; a pointer
// is registered at most once.  Register, UnRegister and the notification take
// the device lock, so they may run while other threads log.
#pragma once

#include <vector>

#include "LogDevice.h"
#include "Publisher.h"

class HOBRIN_API CNetLogDev : public CLogDevice, public CPublisher {
public:
    explicit CNetLogDev(CLogger* owner);
    ~CNetLogDev() override;

    int Open() override;
    void Close() override;
    void Finish() override;
    void Log(const char* source, long line, VELL_LOG_LEVEL level, const char* text) override;

    void Register(CSubscriber* subscriber) override;
    void UnRegister(CSubscriber* subscriber) override;

private:
    std::vector<CSubscriber*> m_vecSubscribers;
};
