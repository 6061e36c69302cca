#include "frontsim/GoldNoticeEvents.h"

namespace frontsim {

GoldNoticeEvents::GoldNoticeEvents(GoldBroadcaster& broadcaster, const GoldNoticeAnswers& notices)
    : m_broadcaster(broadcaster), m_notices(notices)
{
}

GoldNoticeEvents::~GoldNoticeEvents()
{
    Stop();
}

std::string GoldNoticeEvents::Step()
{
    unsigned n = 0;
    {
        std::lock_guard<std::mutex> g(m_lock);
        n = m_next++;
    }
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

void GoldNoticeEvents::Run(std::chrono::milliseconds interval)
{
    Stop();
    {
        std::lock_guard<std::mutex> g(m_runLock);
        m_running = true;
    }
    m_thread = std::thread([this, interval] {
        std::unique_lock<std::mutex> g(m_runLock);
        while (m_running) {
            if (m_runCv.wait_for(g, interval, [this] { return !m_running; }))
                break;
            g.unlock();
            Step();
            g.lock();
        }
    });
}

void GoldNoticeEvents::Stop()
{
    {
        std::lock_guard<std::mutex> g(m_runLock);
        m_running = false;
    }
    m_runCv.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace frontsim
