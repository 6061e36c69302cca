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
// the registry shuts down first.  A message posted on the user-interface
// thread is a Qt event of the same dispatcher.  Messages posted from other
// threads wait in the registry's own queue, in order, and one Qt event at a
// time delivers all that have arrived: a burst of posts from a network
// thread costs it one Qt event and one wake-up of the user-interface thread,
// not one each.  All are delivered by any event loop of the user-interface
// thread, including nested modal loops (a batch whose message opens one
// leaves an event behind for the rest).
//
// Threading: Lookup, Send and Post are safe from any thread; the rest is for
// the user-interface thread.
#pragma once

#include "CWnd.h"
#include "WinPostDrop.h"

#include <QObject>

#include <condition_variable>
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

    // A message posted from another thread, waiting in m_posts.
    struct QueuedPost {
        HWND hWnd;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        DroppedPostFn dropped;
    };

    WndRegistry();
    void Complete(const std::shared_ptr<PendingSend>& send, LRESULT result);
    void RunSend(const std::shared_ptr<PendingSend>& send);
    // The queue's Qt event: delivers the queued posts in order.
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

    std::mutex m_postLock;   // the two below
    std::deque<QueuedPost> m_posts;
    int m_postsEvents = 0;   // queue events posted and not yet begun

    friend class SendEvent;
    friend class PostsEvent;
};
