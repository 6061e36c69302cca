// CResolver: host name to IPv4 address, bounded in time.
//
// Resolve(host, out, ceiling): a dotted IPv4 address is taken as it is.  A
// name is looked up (getaddrinfo, first IPv4 address) on a helper thread of
// its own while the caller waits at most `ceiling`; a lookup still running
// then is abandoned -- the caller gets false at once and the helper thread
// ends by itself when the lookup returns, touching nothing but its own
// state.  At most kMaxPending lookups may be running at once; beyond that a
// name fails at once.  On the selector thread (CSelectorIo) a name is never
// looked up: it fails (logged), so a slow name server cannot stall every
// connection's events; resolve names before, on the caller's thread.
//
// SetLookup replaces the lookup function (tests); null restores getaddrinfo.
//
// Threading: any thread.
#pragma once

#include <chrono>
#include <functional>
#include <string>

struct in_addr;

class CResolver {
public:
    using Lookup = std::function<bool(const std::string& host, in_addr& out)>;

    static constexpr std::chrono::milliseconds kDefaultCeiling{5000};
    static constexpr int kMaxPending = 8;

    static bool Resolve(const std::string& host, in_addr& out, std::chrono::milliseconds ceiling = kDefaultCeiling);
    static bool IsDottedIPv4(const std::string& host);
    static void SetLookup(Lookup lookup);
};
