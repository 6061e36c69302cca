// CVellTimer: callback interface of the timer manager (CVellTimerMgr).
//
// OnTimer runs on the manager's thread, with the manager's entry lock held,
// when the countdown of an entry registered under `key` has run out.  `span`
// is a copy of the entry's span in seconds; a callback that keeps its timer
// (returns 0) may change it, and the entry then uses the new span (at least
// the manager's interval).  Any other result ends the timer.  The callback may
// create and destroy entries of this or other objects, its own entry included.
#pragma once

#include <string>

#include "HobrinExport.h"

class HOBRIN_API CVellTimer {
public:
    virtual ~CVellTimer() = default;
    virtual int OnTimer(const std::string& key, unsigned long& span) = 0;
};
