/*
 * Drives a timed stream of broadcast notices for a simulated session. Each Step takes the next
 * counter value and cycles through five kinds: an instrument state, an exchange bulletin, a member
 * bulletin taken from the loaded answers, a risk notice and a risk degree. Run hands Step and
 * Delay to a Pacer, which calls them on the given clock. Stop and the destructor halt that pacer.
 */
#include "frontsim/GoldNoticeEvents.h"

namespace frontsim {

GoldNoticeEvents::GoldNoticeEvents(GoldBroadcaster& broadcaster, const GoldNoticeAnswers& notices)
    : m_broadcaster(broadcaster), m_notices(notices)
{
}

GoldNoticeEvents::~GoldNoticeEvents()
{
    // Stopping here keeps the pacer from calling Step on an object being destroyed.
    Stop();
}

std::string GoldNoticeEvents::Step()
{
    unsigned n = 0;
    {
        std::lock_guard<std::mutex> g(m_lock);
        // The counter is taken under the lock so steps on different threads each get their own
        // value; the broadcaster calls run outside the lock.
        n = m_next++;
    }
    // n % 5 picks the kind and n / 5 counts full cycles. For example, n = 7 gives kind 2 and cycle
    // 1, so the member bulletin at row 1 modulo the row count.
    switch (n % 5) {
    case 0: {
        const std::size_t count = m_broadcaster.ContractCount();
        if (count > 0)
            m_broadcaster.InstState(m_broadcaster.ContractCode((n / 5) % count), (n / 5) % 2 ? "2" : "3");
        return "state";
    }
    case 1:
        m_broadcaster.Bulletin("E" + std::to_string(1000 + n), "交易所公告：系统维护通知", "系统将于今晚维护。");
        return "bourse";
    case 2: {
        const auto rows = m_notices.MemberBulletins();
        if (!rows.empty()) {
            const auto& row = rows[(n / 5) % rows.size()];
            m_broadcaster.MemberBulletin(row.size() > 0 ? row[0] : "", row.size() > 1 ? row[1] : "");
        }
        return "member";
    }
    case 3:
        m_broadcaster.RiskNotify("追加保证金通知", "您的风险度已超过警戒线，请及时追加保证金。");
        return "risk";
    default:
        m_broadcaster.RiskDegree((n / 5) % 2 ? "0.9132" : "0.8567", "1");
        return "degree";
    }
}

std::chrono::milliseconds GoldNoticeEvents::Delay(unsigned n)
{
    return n < kEarlyEvents ? std::chrono::milliseconds(kEarlyGap) : std::chrono::milliseconds(kLaterGap);
}

void GoldNoticeEvents::Run(PaceClock& clock)
{
    // Any earlier pacer is stopped before being replaced, so only one drives the steps.
    Stop();
    m_pacer = std::make_unique<Pacer>([this] { Step(); }, &GoldNoticeEvents::Delay, clock);
    m_pacer->Start();
}

void GoldNoticeEvents::Stop()
{
    if (m_pacer)
        m_pacer->Stop();
}

unsigned GoldNoticeEvents::Steps() const
{
    // Reads 0 until Run has made a pacer.
    return m_pacer ? m_pacer->Steps() : 0;
}

} // namespace frontsim
