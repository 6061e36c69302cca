// CSubscriber: receives every line published by a CNetLogDev it is registered
// with.  Notify runs on the logging thread while the publishing device holds
// its lock: it must be quick and must not call the logger's Initial, Start
// or Finish.  It may log (the device lock is recursive).
#pragma once

#include <string>

#include "HobrinExport.h"

class HOBRIN_API CSubscriber {
public:
    virtual ~CSubscriber();
    // One published line, "YYYY-MM-DD HH:MM:SS LEVEL:text" without line end.
    virtual void Notify(const std::string& line) = 0;
};
