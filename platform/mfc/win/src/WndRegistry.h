// WndRegistry - the process-wide table of window handles and the delivery of
// messages across threads.
//
// Handles are numbers issued from a counter that never goes back, so a
// handle is never reused.  The table maps live handles to their CWnd; it is
// guarded by a mutex because other threads look handles up (IsWindow) and
// send or post to them.
//
// A send from another thread is a PendingSend: queued to the user-interface
// thread as a Qt event of the dispatcher, and waited for on a condition.  It
// completes when it ran, or fails (result 0) when its window is destroyed or
// the registry shuts down first.
//
// Posted messages, whatever thread posts them, wait in the registry's own
// queue in the order they were posted.  One Qt event at a time delivers them
// in batches: a batch delivers the posts that were queued when it began and
// no more, so posts made meanwhile (a network thread's flood, or a handler's
// own) wait for the next turn of the event loop, and timers, input and
// painting run between batches.  A batch also ends once it has run 10 ms on
// the services' monotonic clock (after at least one post), so a backlog
// that built up is worked off in slices.  A burst of posts from a network thread costs
// it one Qt event and one wake-up of the user-interface thread, not one each.
// Any event loop of the user-interface thread delivers them, including nested
// modal loops (a batch whose message opens one leaves an event behind for the
// rest).
//
// Threading: Lookup, Send and Post are safe from any thread; the rest is for
// the user-interface thread.
#pragma once

#include "CWnd.h"
#include "WinPostDrop.h"

#include <QObject>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

class QThread;

class WndRegistry : public QObject {
public:
    static WndRegistry& Instance();

    HWND Register(CWnd* wnd);
    void Rebind(HWND hWnd, CWnd* wnd);
    // Removes the handle and fails every send still waiting for it.
    void Unregister(HWND hWnd);
    CWnd* Lookup(HWND hWnd) const;      // user-interface thread: the pointer is usable
    bool IsLive(HWND hWnd) const;

    bool IsUiThread() const;
    LRESULT Send(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    // `dropped` (may be null) is called when the queued message finds no
    // window at delivery or is discarded undelivered.
    bool Post(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, DroppedPostFn dropped = nullptr);
    bool PostsWaiting();

    // Delivers a message taken from the queue (posted or timer): the
    // PreTranslateMessage walk, then WindowProc.  False when the window was
    // gone before the walk began.
    static bool DeliverQueued(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

protected:
    bool event(QEvent* event) override;

private:
    struct PendingSend {
        HWND hWnd;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        LRESULT result = 0;
        bool done = false;
    };

    // A posted message waiting in m_posts.
    struct QueuedPost {
        HWND hWnd;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        DroppedPostFn dropped;
        std::uint64_t seq;   // order of posting
    };

    WndRegistry();
    void Complete(const std::shared_ptr<PendingSend>& send, LRESULT result);
    void RunSend(const std::shared_ptr<PendingSend>& send);
    // The queue's Qt event: delivers, in order, the posts queued when it
    // began.
    void DeliverPosts();
    // A queue event destroyed without having run (the application ends):
    // the last one hands the queued posts back to their drop functions.
    void PostsEventDiscarded();

    mutable std::mutex m_mutex;
    std::condition_variable m_cond;
    std::unordered_map<std::uintptr_t, CWnd*> m_windows;
    std::vector<std::shared_ptr<PendingSend>> m_pending;
    std::uintptr_t m_next = 0x10000;
    QThread* m_uiThread = nullptr;

    std::mutex m_postLock;   // the three below
    std::deque<QueuedPost> m_posts;
    std::uint64_t m_postSeq = 0;   // the next post's seq
    int m_postsEvents = 0;   // queue events posted and not yet begun

    friend class SendEvent;
    friend class PostsEvent;
};
