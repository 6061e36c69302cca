// Test helpers of the gold engine: a window-message recorder installed as
// the notify target, and fake window handles per notify id.
#pragma once

#include "CHJTranHandler.h"
#include "NotifyTarget.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

namespace goldtest {

// Each notify id gets its own handle value, offset from a fixed base. The handler's messages can
// then be traced back to the id whose list they went to.
inline HWND FakeWnd(int notifyId)
{
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(0x1000 + notifyId));
}

// This reverses FakeWnd: FakeWnd(5) gives 0x1005, and that handle gives back 5. A handle not made
// by FakeWnd, such as 0x7001, yields a meaningless id.
inline int NotifyIdOf(HWND wnd)
{
    return static_cast<int>(reinterpret_cast<std::uintptr_t>(wnd)) - 0x1000;
}

class Recorder : public CNotifyTarget {
public:
    struct Message {
        HWND wnd;
        unsigned int message;
        std::uintptr_t wParam;
        bool posted;
    };

    // onSend runs before anything is recorded, so a test can read the wParam record while the
    // handler's call is still in progress. Sent messages are stored with posted false.
    std::intptr_t Send(HWND wnd, unsigned int message, std::uintptr_t wParam, std::intptr_t) override
    {
        if (onSend)
            onSend(wnd, message, wParam);
        std::lock_guard<std::mutex> g(m_lock);
        m_messages.push_back({wnd, message, wParam, false});
        return 0;
    }
    // A handle listed in refusePosts makes the post fail without being recorded. This lets tests
    // check what the handler does when a post is refused.
    bool Post(HWND wnd, unsigned int message, std::uintptr_t wParam, std::intptr_t) override
    {
        std::lock_guard<std::mutex> g(m_lock);
        if (refusePosts.count(wnd))
            return false;
        m_messages.push_back({wnd, message, wParam, true});
        return true;
    }
    // Returns everything recorded so far and leaves the list empty, so each step of a test sees
    // only its own messages.
    std::vector<Message> Take()
    {
        std::lock_guard<std::mutex> g(m_lock);
        return std::exchange(m_messages, {});
    }

    std::function<void(HWND, unsigned int, std::uintptr_t)> onSend;
    std::set<HWND> refusePosts;

private:
    std::mutex m_lock;
    std::vector<Message> m_messages;
};

// Frees the heap record that a posted bulletin or risk-notice message carries.
inline void FreePosted(const Recorder::Message& m)
{
    // Only posted messages are freed here. A sent message's wParam is left alone.
    if (!m.posted)
        return;
    switch (m.message) {
    case WM_HJ_BOURSE_BULLETIN: delete reinterpret_cast<tagTNewBourseBulletin*>(m.wParam); break;
    case WM_HJ_MEMBER_BULLETIN: delete reinterpret_cast<tagTNewMemberBulletin*>(m.wParam); break;
    case WM_HJ_RISK_NOTIFY: delete reinterpret_cast<tagTRiskNotity*>(m.wParam); break;
    default: break;
    }
}

} // namespace goldtest
