// GoldNoticeEvents: the occasional gold events of the run command -- an
// instrument state, an exchange bulletin, a member bulletin, a risk notice
// and a risk-degree change, in turn, one per Step, through the gold
// broadcaster's single broadcasts.
//
// Step() sends the next event of the cycle and returns its name
// ("state", "bourse", "member", "risk", "degree"); the texts come from the
// notice data (GoldNoticeAnswers) so that "查看" on the client finds them.
// Run(interval) steps on a thread of its own until Stop.
//
// Threading: Step from any thread; Run and Stop from one.
#pragma once

#include "frontsim/GoldBroadcaster.h"
#include "frontsim/GoldNoticeAnswers.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace frontsim {

class GoldNoticeEvents {
public:
    GoldNoticeEvents(GoldBroadcaster& broadcaster, const GoldNoticeAnswers& notices);
    GoldNoticeEvents(const GoldNoticeEvents&) = delete;
    GoldNoticeEvents& operator=(const GoldNoticeEvents&) = delete;
    ~GoldNoticeEvents();

    std::string Step();
    void Run(std::chrono::milliseconds interval);
    void Stop();

private:
    GoldBroadcaster& m_broadcaster;
    const GoldNoticeAnswers& m_notices;
    std::mutex m_lock;
    unsigned m_next = 0;
    std::thread m_thread;
    std::mutex m_runLock;
    std::condition_variable m_runCv;
    bool m_running = false;
};

} // namespace frontsim
