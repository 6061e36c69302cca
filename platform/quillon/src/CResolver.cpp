/*
 * Turns a host name into an IPv4 address. Dotted addresses are parsed in place. Names are looked
 * up on a detached helper thread, and the caller waits for it only up to a ceiling. The lookup
 * function can be replaced through SetLookup under a mutex, and each Resolve gives its helper a
 * copy taken when the call starts. A shared Pending block lives as long as whichever side finishes
 * last, and a global counter caps lookups still running, including those whose caller already
 * timed out.
 */
#include "CResolver.h"

#include "CSelectorIo.h"
#include "QuillonLog.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// Asks getaddrinfo for IPv4 stream addresses only and copies the first result before freeing the
// list.
bool SystemLookup(const std::string& host, in_addr& out)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* res = nullptr;
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &res) != 0 || !res)
        return false;
    // The AF_INET hint makes ai_addr point at a sockaddr_in, so the cast matches the returned
    // data.
    out = reinterpret_cast<sockaddr_in*>(res->ai_addr)->sin_addr;
    ::freeaddrinfo(res);
    return true;
}

std::mutex g_lookupLock;
CResolver::Lookup g_lookup;
std::atomic<int> g_pending{0};

// Returns a copy so the lookup runs without holding g_lookupLock; an empty replacement falls back
// to SystemLookup.
CResolver::Lookup CurrentLookup()
{
    std::lock_guard<std::mutex> g(g_lookupLock);
    return g_lookup ? g_lookup : CResolver::Lookup(SystemLookup);
}

// What one lookup shares between its helper thread and the caller.
struct Pending {
    std::mutex lock;
    std::condition_variable cv;
    bool done = false;
    bool ok = false;
    in_addr addr{};
};

} // namespace

bool CResolver::IsDottedIPv4(const std::string& host)
{
    in_addr addr{};
    return ::inet_pton(AF_INET, host.c_str(), &addr) == 1;
}

void CResolver::SetLookup(Lookup lookup)
{
    std::lock_guard<std::mutex> g(g_lookupLock);
    g_lookup = std::move(lookup);
}

bool CResolver::Resolve(const std::string& host, in_addr& out, std::chrono::milliseconds ceiling)
{
    // An embedded NUL would make c_str() name a shorter host than the string holds, so such names
    // are refused.
    if (host.empty() || host.find('\0') != std::string::npos)
        return false;
    if (::inet_pton(AF_INET, host.c_str(), &out) == 1)
        return true;
    if (CSelectorIo::OnSelectorThread()) {
        QUILLON_LOG("CResolver::Resolve", E_ERROR, "%s: no name lookup on the selector thread", host.c_str());
        return false;
    }
    // fetch_add returns the count before the increment, so a call that finds kMaxPending already
    // running undoes its own increment and is refused.
    if (g_pending.fetch_add(1) >= kMaxPending) {
        g_pending.fetch_sub(1);
        QUILLON_LOG("CResolver::Resolve", E_WARNING, "%s: too many lookups still running", host.c_str());
        return false;
    }
    auto pending = std::make_shared<Pending>();
    Lookup lookup = CurrentLookup();
    try {
        // Captures are by value so the thread can finish after Resolve has returned on time-out;
        // g_pending drops only when the lookup really ends.
        std::thread([pending, lookup, host] {
            in_addr addr{};
            const bool ok = lookup(host, addr);
            {
                std::lock_guard<std::mutex> g(pending->lock);
                pending->done = true;
                pending->ok = ok;
                pending->addr = addr;
            }
            pending->cv.notify_all();
            g_pending.fetch_sub(1);
        }).detach();
    } catch (...) {
        g_pending.fetch_sub(1);
        return false;
    }
    std::unique_lock<std::mutex> g(pending->lock);
    // On time-out the helper keeps running and later writes its result into the shared block,
    // which no one reads any more.
    if (!pending->cv.wait_for(g, ceiling, [&] { return pending->done; })) {
        QUILLON_LOG("CResolver::Resolve", E_WARNING, "%s: no answer within %lld ms", host.c_str(),
                    static_cast<long long>(ceiling.count()));
        return false;
    }
    if (!pending->ok)
        return false;
    out = pending->addr;
    return true;
}
