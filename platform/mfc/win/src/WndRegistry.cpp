#include "WndRegistry.h"

#include "Services.h"
#include "WndInput.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>

#include <algorithm>

namespace {

const QEvent::Type kSendEvent = static_cast<QEvent::Type>(QEvent::User + 0x3A1);
const QEvent::Type kPostsEvent = static_cast<QEvent::Type>(QEvent::User + 0x3A3);

// A batch that has run this long leaves the rest of its posts for the next
// turn of the event loop.
constexpr std::chrono::milliseconds kBatchTime{10};

std::uintptr_t Key(HWND h) { return reinterpret_cast<std::uintptr_t>(h); }

} // namespace

// A send waiting for the user-interface thread.  An event that Qt drops
// undelivered (the application ends) fails its send instead of leaving the
// sender waiting.
class SendEvent : public QEvent {
public:
    explicit SendEvent(std::shared_ptr<WndRegistry::PendingSend> s) : QEvent(kSendEvent), send(std::move(s)) {}
    ~SendEvent() override { WndRegistry::Instance().Complete(send, 0); }
    std::shared_ptr<WndRegistry::PendingSend> send;
};

// The event that delivers the queued posts (m_posts).
class PostsEvent : public QEvent {
public:
    PostsEvent() : QEvent(kPostsEvent) {}
    ~PostsEvent() override
    {
        if (!begun)
            WndRegistry::Instance().PostsEventDiscarded();
    }
    bool begun = false;
};

WndRegistry& WndRegistry::Instance()
{
    // Made on the user-interface thread by the first window; lives for the
    // whole process so late senders never see it go away.
    static WndRegistry* registry = new WndRegistry;
    return *registry;
}

WndRegistry::WndRegistry()
{
    QCoreApplication* app = QCoreApplication::instance();
    m_uiThread = app ? app->thread() : QThread::currentThread();
    moveToThread(m_uiThread);
}

HWND WndRegistry::Register(CWnd* wnd)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_next += 4;
    m_windows[m_next] = wnd;
    return reinterpret_cast<HWND>(m_next);
}

void WndRegistry::Rebind(HWND hWnd, CWnd* wnd)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_windows.find(Key(hWnd));
    if (it != m_windows.end())
        it->second = wnd;
}

void WndRegistry::Unregister(HWND hWnd)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_windows.erase(Key(hWnd));
        for (auto& send : m_pending) {
            if (send->hWnd == hWnd && !send->done) {
                send->result = 0;
                send->done = true;
            }
        }
    }
    m_cond.notify_all();
}

CWnd* WndRegistry::Lookup(HWND hWnd) const
{
    if (!hWnd)
        return nullptr;
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_windows.find(Key(hWnd));
    return it == m_windows.end() ? nullptr : it->second;
}

bool WndRegistry::IsLive(HWND hWnd) const { return Lookup(hWnd) != nullptr; }

bool WndRegistry::IsUiThread() const { return QThread::currentThread() == m_uiThread; }

LRESULT WndRegistry::Send(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (IsUiThread()) {
        CWnd* wnd = Lookup(hWnd);
        return wnd ? wnd->WindowProc(message, wParam, lParam) : 0;
    }
    auto send = std::make_shared<PendingSend>(PendingSend{hWnd, message, wParam, lParam});
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_windows.find(Key(hWnd)) == m_windows.end())
            return 0;
        m_pending.push_back(send);
    }
    QCoreApplication::postEvent(this, new SendEvent(send));
    std::unique_lock<std::mutex> lock(m_mutex);
    m_cond.wait(lock, [&] { return send->done; });
    m_pending.erase(std::remove(m_pending.begin(), m_pending.end(), send), m_pending.end());
    return send->result;
}

bool WndRegistry::Post(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, DroppedPostFn dropped)
{
    if (!IsLive(hWnd))
        return false;
    bool wake = false;
    {
        std::lock_guard<std::mutex> lock(m_postLock);
        m_posts.push_back(QueuedPost{hWnd, message, wParam, lParam, dropped, m_postSeq++});
        if (m_postsEvents == 0) {
            ++m_postsEvents;
            wake = true;
        }
    }
    if (wake)
        QCoreApplication::postEvent(this, new PostsEvent);
    return true;
}

bool WndRegistry::PostsWaiting()
{
    std::lock_guard<std::mutex> lock(m_postLock);
    return !m_posts.empty();
}

void WndRegistry::DeliverPosts()
{
    std::uint64_t end = 0;
    {
        std::lock_guard<std::mutex> lock(m_postLock);
        --m_postsEvents;
        end = m_postSeq;   // later posts wait for the next turn of the loop
    }
    // Read afresh each time: a handler may change the services.
    const auto until = mfc::GetServices().Monotonic() + kBatchTime;
    for (bool first = true;; first = false) {
        QueuedPost post;
        const bool inTime = first || mfc::GetServices().Monotonic() < until;
        bool due = false;
        bool more = false;
        {
            std::lock_guard<std::mutex> lock(m_postLock);
            due = inTime && !m_posts.empty() && m_posts.front().seq < end;
            if (due) {
                post = m_posts.front();
                m_posts.pop_front();
            }
            // A message may open a modal loop, and the batch ends before
            // the posts made during it: an event stays queued for the
            // rest, so that loop or the next turn delivers them.
            if (!m_posts.empty() && m_postsEvents == 0) {
                ++m_postsEvents;
                more = true;
            }
        }
        if (more)
            QCoreApplication::postEvent(this, new PostsEvent);
        if (!due)
            return;   // the batch is done
        if (post.message == WM_QUIT) {
            QCoreApplication::exit(static_cast<int>(post.wParam));
            return;   // the rest after the loop has ended
        }
        if (!DeliverQueued(post.hWnd, post.message, post.wParam, post.lParam) && post.dropped)
            post.dropped(post.message, post.wParam, post.lParam);
    }
}

void WndRegistry::PostsEventDiscarded()
{
    std::deque<QueuedPost> dropped;
    {
        std::lock_guard<std::mutex> lock(m_postLock);
        if (--m_postsEvents > 0)
            return;
        dropped.swap(m_posts);
    }
    for (const QueuedPost& post : dropped)
        if (post.dropped)
            post.dropped(post.message, post.wParam, post.lParam);
}

void WndRegistry::Complete(const std::shared_ptr<PendingSend>& send, LRESULT result)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!send->done) {
            send->result = result;
            send->done = true;
        }
    }
    m_cond.notify_all();
}

void WndRegistry::RunSend(const std::shared_ptr<PendingSend>& send)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (send->done)
            return;   // failed already (window destroyed)
    }
    CWnd* wnd = Lookup(send->hWnd);
    LRESULT result = wnd ? wnd->WindowProc(send->message, send->wParam, send->lParam) : 0;
    Complete(send, result);
}

bool WndRegistry::DeliverQueued(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* wnd = Instance().Lookup(hWnd);
    if (!wnd)
        return false;
    MSG msg;
    msg.hwnd = hWnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    if (WndInput::PreTranslate(&msg))
        return true;
    wnd = Instance().Lookup(hWnd);   // the walk may have destroyed it
    if (wnd)
        wnd->WindowProc(message, wParam, lParam);
    return true;
}

bool WndRegistry::event(QEvent* event)
{
    if (event->type() == kSendEvent) {
        RunSend(static_cast<SendEvent*>(event)->send);
        return true;
    }
    if (event->type() == kPostsEvent) {
        static_cast<PostsEvent*>(event)->begun = true;
        DeliverPosts();
        return true;
    }
    return QObject::event(event);
}
