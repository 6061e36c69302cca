// BroadcastServer: the front end's side of the long broadcast connection.
//
// Frames both ways are broadcast packets (8 digits of length, then the pair
// block; lengths over 16 MiB or with a non-digit close the connection).  On
// each received packet:
//   - no command id (the client's login, with "user_key", "user_type",
//     "user_id", "again_flag"): answered with "RspLogin" carrying "RspCode"
//     and "RspMsg" (SetLoginAnswer; "0000" and "login ok" by default); the
//     connection counts as logged in when the code is "0000";
//   - "ConnectTest": answered with "ConnectTestRsp" unless SetAnswerHeartbeat
//     (false);
//   - anything else is only recorded.
// Every received packet is recorded in order (Received, CountReceived).
// SetSilent(true) makes the server answer nothing at all.
//
// SetGreeting(source): after each accepted login, the packets the source
// gives then go to that connection alone, right behind its "RspLogin" (the
// day's order and match returns of the customer, so that a new login sees
// them).
//
// Pushing: Push sends a packet to every logged-in connection, PushRaw sends
// bytes as they are (garbage, cut frames) to every connection, SendConnectTest
// sends a heartbeat to every connection; each returns the number of
// connections written to.  CloseConnections shuts every live connection down
// (the client sees the close and reconnects); SetRefuse resets new ones.
//
// Threading: each connection runs on its listener thread; every public
// operation is safe on any thread.  Writes to one connection are serialised.
// The Wait* operations block the caller until the count is reached or the
// time passes (true when reached).
#pragma once

#include "CBroadcastPacket.h"
#include "frontsim/Listener.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace frontsim {

class BroadcastServer {
public:
    BroadcastServer();
    BroadcastServer(const BroadcastServer&) = delete;
    BroadcastServer& operator=(const BroadcastServer&) = delete;
    ~BroadcastServer();

    int Start();
    void Stop();
    int Port() const { return m_listener.Port(); }

    void SetLoginAnswer(const std::string& code, const std::string& msg);
    void SetAnswerHeartbeat(bool answer);
    void SetSilent(bool silent);
    using Greeting = std::function<std::vector<CBroadcastPacket>()>;
    void SetGreeting(Greeting greeting);
    void SetRefuse(bool refuse) { m_listener.SetRefuse(refuse); }

    int Push(CBroadcastPacket& packet);
    int PushRaw(const std::string& bytes);
    int SendConnectTest();
    int CloseConnections();

    int Connections() const;          // live now
    int ConnectionsAccepted() const { return m_listener.Accepted(); }
    int LoggedIn() const;             // live and logged in
    int Logins() const;               // login packets received so far
    std::vector<CBroadcastPacket> Received() const;
    int CountReceived(const std::string& cmdId) const;
    void ClearRecords();

    bool WaitLoggedIn(int count, std::chrono::milliseconds within) const;
    bool WaitLogins(int count, std::chrono::milliseconds within) const;
    bool WaitReceived(const std::string& cmdId, int count, std::chrono::milliseconds within) const;
    bool WaitConnections(int count, std::chrono::milliseconds within) const;

private:
    struct Live {
        Connection* conn = nullptr;
        std::mutex write;
        bool loggedIn = false;
    };

    void Serve(Connection& c);
    bool Send(Live& live, const std::string& bytes);
    int CountReceivedLocked(const std::string& cmdId) const;

    Listener m_listener;
    mutable std::mutex m_lock;   // everything below
    mutable std::condition_variable m_cv;
    std::vector<std::shared_ptr<Live>> m_live;
    std::vector<CBroadcastPacket> m_received;
    int m_logins = 0;
    std::string m_loginCode = "0000";
    std::string m_loginMsg = "login ok";
    bool m_answerHeartbeat = true;
    bool m_silent = false;
    Greeting m_greeting;
};

} // namespace frontsim
