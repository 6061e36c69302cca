// GoldNoticeEvents: the occasional gold events of the run command -- an
// instrument state, an exchange bulletin, a member bulletin, a risk notice
// and a risk-degree change, in turn, one per Step, through the gold
// broadcaster's single broadcasts.
//
// Step() sends the next event of the cycle and returns its name
// ("state", "bourse", "member", "risk", "degree"); the texts come from the
// notice data (GoldNoticeAnswers) so that "查看" on the client finds them.
// Run(clock) steps on a thread of its own until Stop, at the times Delay
// gives: a few events soon after the start, then one every few minutes, so
// that the client's notice windows do not pile up.  Steps() counts the
// events Run has sent.
//
// Threading: Step from any thread; Run and Stop from one.
#pragma once

#include "frontsim/GoldBroadcaster.h"
#include "frontsim/GoldNoticeAnswers.h"
#include "frontsim/Pacer.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <string>

namespace frontsim {

class GoldNoticeEvents {
public:
    GoldNoticeEvents(GoldBroadcaster& broadcaster, const GoldNoticeAnswers& notices);
    GoldNoticeEvents(const GoldNoticeEvents&) = delete;
    GoldNoticeEvents& operator=(const GoldNoticeEvents&) = delete;
    ~GoldNoticeEvents();

    std::string Step();
    void Run(PaceClock& clock = PaceClock::Real());
    void Stop();
    unsigned Steps() const;

    // The wait before event n of a run.
    static std::chrono::milliseconds Delay(unsigned n);
    static constexpr unsigned kEarlyEvents = 3;
    static constexpr std::chrono::seconds kEarlyGap{10};
    static constexpr std::chrono::minutes kLaterGap{3};

private:
    GoldBroadcaster& m_broadcaster;
    const GoldNoticeAnswers& m_notices;
    std::mutex m_lock;
    unsigned m_next = 0;
    std::unique_ptr<Pacer> m_pacer;
};

} // namespace frontsim
