// ShortRouteServer: the front end's side of one short request route (B1C to
// B6C), one request and one answer per connection.
//
// For each connection it reads one frame (8 digits of length, checked as the
// client checks them, then the rest), decrypts it -- flag 1 with the RSA
// private key, flag 3 with the session key or the route key of the key set --
// decodes the trade packet, records the request, asks the handler table for
// the command key's handler, frames the answer (ShortExchange.h: flag, the 8
// leading bytes or not, faults) and closes.  Answer keys: flag 3 the built-in
// key, flag 4 the session key; IV: the built-in IV on B1C, the route IV on the
// others; the answer's session id is the built-in one.  A frame that cannot
// be read or decoded counts as a failure and the connection is closed without
// an answer.
//
// Knobs: SetFault applies a fault to every answer whose handler set none,
// until ClearFault (a handler's own fault wins); SetRefuse resets every new
// connection at once; SetRawAnswer makes the route answer every frame with
// the given bytes without decoding anything (the raw baseline of the
// benchmarks).
//
// Threading: connections run on the listener's threads; every public
// operation is safe on any thread.  WaitRequests blocks the caller until the
// given number of requests has been recorded or the time passes.
#pragma once

#include "frontsim/HandlerTable.h"
#include "frontsim/KeySet.h"
#include "frontsim/Listener.h"
#include "frontsim/ShortExchange.h"

#include <openssl/types.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace frontsim {

class ShortRouteServer {
public:
    // `handlers` and `keys` (guarded by `keysLock`) outlive the server;
    // `rsaKey` is the private key of B1C requests (may be null elsewhere).
    ShortRouteServer(ERoute route, const HandlerTable& handlers, const KeySet& keys, std::mutex& keysLock,
                     EVP_PKEY* rsaKey);
    ShortRouteServer(const ShortRouteServer&) = delete;
    ShortRouteServer& operator=(const ShortRouteServer&) = delete;
    ~ShortRouteServer();

    int Start();
    void Stop();
    int Port() const { return m_listener.Port(); }
    ERoute Route() const { return m_route; }

    void SetFault(const Fault& f);
    void ClearFault() { SetFault(Fault()); }
    void SetRefuse(bool refuse) { m_listener.SetRefuse(refuse); }
    void SetRawAnswer(const std::string& bytes);

    std::vector<ShortRequest> Requests() const;
    int RequestCount() const;
    int FailureCount() const;
    int ConnectionCount() const { return m_listener.Accepted(); }
    void ClearRecords();
    bool WaitRequests(int count, std::chrono::milliseconds within) const;

    // Frames `answer` as this route would (faults that concern the frame's
    // bytes included); "" when the answer cannot be framed.
    std::string FrameAnswer(ShortAnswer& answer) const;
    // Decrypts and decodes one whole request frame as a connection would;
    // false when the frame is refused.
    bool DecodeFrame(const std::string& frame, ShortRequest& req) const;

private:
    void Serve(Connection& c);
    bool ReadRequest(Connection& c, std::string& frame);

    ERoute m_route;
    const HandlerTable& m_handlers;
    const KeySet& m_keys;
    std::mutex& m_keysLock;
    EVP_PKEY* m_rsaKey;
    Listener m_listener;

    mutable std::mutex m_lock;   // everything below
    mutable std::condition_variable m_cv;
    Fault m_fault;
    bool m_raw = false;
    std::string m_rawAnswer;
    std::vector<ShortRequest> m_requests;
    int m_failures = 0;
};

} // namespace frontsim
