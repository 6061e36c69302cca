// CVellTimerMgrIf: the interface of a timer manager; see CVellTimerMgr.
#pragma once

#include <string>

#include "HobrinExport.h"

class CVellTimer;

// Pure interface with every operation abstract; the virtual destructor lets an implementation be
// deleted through a CVellTimerMgrIf pointer, and CVellTimer is only forward-declared, so callers
// pass pointers.
class HOBRIN_API CVellTimerMgrIf {
public:
    virtual ~CVellTimerMgrIf() = default;

    virtual int Init(unsigned long interval) = 0;
    virtual int Start() = 0;
    virtual void Stop() = 0;
    virtual void Finish() = 0;
    virtual int CreateTimer(CVellTimer* timer, unsigned long span, const std::string& key) = 0;
    virtual int DestroyTimer(CVellTimer* timer, const std::string& key) = 0;
};
