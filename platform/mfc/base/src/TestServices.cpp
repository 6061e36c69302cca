/*
 * A scripted CServices for tests. Modal dialogs and message boxes return answers queued in
 * advance; shell, process and exit requests are recorded instead of performed; time is virtual.
 * Advance moves the monotonic and wall clocks together, firing due timers in order along the way.
 * A modal dialog with no queued answer is reported through Fail and cancelled.
 */
#include "TestServices.h"

#include "GbkText.h"

#include <cstdio>

namespace mfc {

CTestServices::CTestServices()
    : m_now(CTime(2026, 1, 5, 9, 30, 0).ToTimePoint()),
      m_monotonic(std::chrono::steady_clock::time_point(std::chrono::hours(1000)))
{
}

void CTestServices::ScriptModal(UINT templateId, INT_PTR answer)
{
    // Answers for one template id are used first in, first out.
    m_modalScripts[templateId].push_back([answer](const ModalInfo&) { return answer; });
}

void CTestServices::ScriptModal(UINT templateId, ModalAction action)
{
    m_modalScripts[templateId].push_back(std::move(action));
}

void CTestServices::ScriptMessageBox(int answer)
{
    m_messageBoxAnswers.push_back(answer);
}

std::size_t CTestServices::PendingModalAnswers() const
{
    std::size_t n = 0;
    for (const auto& [id, queue] : m_modalScripts)
        n += queue.size();
    return n;
}

void CTestServices::SetNow(const CTime& time)
{
    SetNow(time.ToTimePoint());
}

void CTestServices::SetNow(std::chrono::system_clock::time_point time)
{
    m_now = time;
}

void CTestServices::Advance(std::chrono::milliseconds by)
{
    // Both end points are fixed before any callback runs, so the clocks land on them whatever the
    // callbacks do to m_now.
    const auto end = m_monotonic + by;
    const auto wallEnd = m_now + by;
    for (;;) {
        // The earliest due timer (ties: the one started first).
        auto next = m_timers.end();
        for (auto it = m_timers.begin(); it != m_timers.end(); ++it)
            if (it->second.due <= end && (next == m_timers.end() || it->second.due < next->second.due))
                next = it;
        if (next == m_timers.end())
            break;
        const auto step = next->second.due - m_monotonic;
        m_monotonic = next->second.due;
        // The wall clock moves by the same step, so a callback sees both clocks consistent.
        m_now += std::chrono::duration_cast<std::chrono::system_clock::duration>(step);
        // A repeating timer reschedules itself by its interval: a 100 ms timer under Advance(250
        // ms) fires at 100 and 200, then is due at 300.
        next->second.due += next->second.interval;
        // Copy: the callback may stop its own timer or start others.
        const auto callback = next->second.callback;
        callback();
    }
    m_monotonic = end;
    m_now = wallEnd;
}

int CTestServices::MessageBox(const char* text, const char* caption, UINT type)
{
    m_messageBoxes.push_back({text != nullptr ? text : "", caption != nullptr ? caption : "", type});
    if (!m_messageBoxAnswers.empty()) {
        const int answer = m_messageBoxAnswers.front();
        m_messageBoxAnswers.pop_front();
        return answer;
    }
    // With no queued answer, the default button's answer is returned.
    return DefaultMessageBoxAnswer(type);
}

bool CTestServices::ShellOpen(const std::string& target)
{
    m_shellOpens.push_back(target);
    return m_shellOpenResult;
}

bool CTestServices::StartProcess(const std::string& program, const std::vector<std::string>& args)
{
    m_processStarts.push_back({program, args});
    return m_startProcessResult;
}

void CTestServices::ExitProcess(int code)
{
    m_exits.push_back(code);
}

CServices::TimerId CTestServices::StartTimer(std::chrono::milliseconds interval, std::function<void()> callback)
{
    // A non-positive interval becomes 1 ms, so each firing moves the due time forward and Advance
    // always ends.
    if (interval.count() <= 0)
        interval = std::chrono::milliseconds(1);
    const TimerId id = m_nextTimer++;
    m_timers[id] = Timer{interval, m_monotonic + interval, std::move(callback)};
    return id;
}

void CTestServices::StopTimer(TimerId id)
{
    m_timers.erase(id);
}

std::optional<INT_PTR> CTestServices::InterceptModal(const ModalInfo& info)
{
    m_modals.push_back(info);
    auto it = m_modalScripts.find(info.templateId);
    if (it == m_modalScripts.end() || it->second.empty()) {
        std::string message = "unexpected modal dialog: template " + std::to_string(info.templateId) +
                              ", caption \"" + GbkToUtf8(info.caption) + "\", texts:";
        for (const auto& t : info.texts)
            message += " \"" + GbkToUtf8(t) + "\"";
        Fail(message);
        // Cancelling after the failure lets the code under test go on.
        return IDCANCEL;
    }
    // The action is moved out and popped before it runs, so it may queue further scripts.
    const ModalAction action = std::move(it->second.front());
    it->second.pop_front();
    return action(info);
}

void CTestServices::Fail(const std::string& message)
{
    m_failures.push_back(message);
    // Every failure is recorded; without a handler it is also printed to stderr.
    if (m_onFailure)
        m_onFailure(message);
    else
        std::fprintf(stderr, "CTestServices: %s\n", message.c_str());
}

} // namespace mfc
