/*
 * A test server for a broadcast protocol. The listener runs Serve for each accepted connection;
 * Serve reads frames made of an eight-digit ASCII length and a body, decodes them as
 * CBroadcastPacket, answers logins and heartbeats as configured, and records every packet. Each
 * connection has a shared Live record in m_live holding its connection pointer, a write mutex and
 * a logged-in flag. m_lock guards that list, the records and the settings, and m_cv is notified
 * after each change so the Wait methods can block on counts. Push sends only to logged-in
 * connections and PushRaw to all of them, each write serialised by that connection's write mutex.
 */
#include "frontsim/BroadcastServer.h"

#include <sys/socket.h>

#include <algorithm>

namespace frontsim {

namespace {

// Upper bound on header plus body; a frame claiming more ends the connection.
constexpr std::size_t kMaxFrame = 16u * 1024u * 1024u;

bool Encode(CBroadcastPacket& p, std::string& out)
{
    unsigned int n = 0;
    const char* data = p.Encode(n);
    if (data == nullptr)
        return false;
    out.assign(data, n);
    return true;
}

} // namespace

// The listener is given Serve as the handler for each connection it accepts.
BroadcastServer::BroadcastServer() : m_listener([this](Connection& c) { Serve(c); }) {}

BroadcastServer::~BroadcastServer()
{
    // Stops the listener in the destructor body, while the members that Serve uses still exist.
    Stop();
}

int BroadcastServer::Start()
{
    return m_listener.Start();
}

void BroadcastServer::Stop()
{
    m_listener.Stop();
}

void BroadcastServer::SetLoginAnswer(const std::string& code, const std::string& msg)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_loginCode = code;
    m_loginMsg = msg;
}

void BroadcastServer::SetAnswerHeartbeat(bool answer)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_answerHeartbeat = answer;
}

void BroadcastServer::SetSilent(bool silent)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_silent = silent;
}

void BroadcastServer::SetGreeting(Greeting greeting)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_greeting = std::move(greeting);
}

bool BroadcastServer::Send(Live& live, const std::string& bytes)
{
    std::lock_guard<std::mutex> g(live.write);
    // Serve clears conn under this same mutex when it ends, so a send that races the end of a
    // connection fails instead of writing to it.
    return live.conn != nullptr && live.conn->WriteAll(bytes);
}

// Returns how many logged-in connections took the whole packet, or 0 when the packet cannot be
// encoded. Targets are copied under m_lock and written without it, so a slow client holds up
// neither Serve nor the Wait methods.
int BroadcastServer::Push(CBroadcastPacket& packet)
{
    std::string bytes;
    if (!Encode(packet, bytes))
        return 0;
    std::vector<std::shared_ptr<Live>> targets;
    {
        std::lock_guard<std::mutex> g(m_lock);
        for (const auto& l : m_live)
            if (l->loggedIn)
                targets.push_back(l);
    }
    int n = 0;
    for (const auto& l : targets)
        n += Send(*l, bytes) ? 1 : 0;
    return n;
}

// Sends the bytes unchanged to every connection, logged in or not. The shared_ptr copies keep each
// Live alive while it is written, even if Serve removes it meanwhile.
int BroadcastServer::PushRaw(const std::string& bytes)
{
    std::vector<std::shared_ptr<Live>> targets;
    {
        std::lock_guard<std::mutex> g(m_lock);
        targets = m_live;
    }
    int n = 0;
    for (const auto& l : targets)
        n += Send(*l, bytes) ? 1 : 0;
    return n;
}

// Heartbeat to every connection, including ones that never logged in.
int BroadcastServer::SendConnectTest()
{
    CBroadcastPacket p("ConnectTest");
    std::string bytes;
    return Encode(p, bytes) ? PushRaw(bytes) : 0;
}

// Shuts the sockets down rather than closing them: each Serve's read then fails, and Serve itself
// clears conn and removes the record. Returns how many records still had a connection.
int BroadcastServer::CloseConnections()
{
    std::lock_guard<std::mutex> g(m_lock);
    int n = 0;
    for (const auto& l : m_live) {
        std::lock_guard<std::mutex> w(l->write);
        if (l->conn != nullptr) {
            ::shutdown(l->conn->Fd(), SHUT_RDWR);
            ++n;
        }
    }
    return n;
}

int BroadcastServer::Connections() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return static_cast<int>(m_live.size());
}

int BroadcastServer::LoggedIn() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return static_cast<int>(std::count_if(m_live.begin(), m_live.end(), [](const auto& l) { return l->loggedIn; }));
}

int BroadcastServer::Logins() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_logins;
}

std::vector<CBroadcastPacket> BroadcastServer::Received() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_received;
}

// The caller holds m_lock; the wait predicates below call it with the lock held.
int BroadcastServer::CountReceivedLocked(const std::string& cmdId) const
{
    return static_cast<int>(std::count_if(m_received.begin(), m_received.end(),
                                          [&](const CBroadcastPacket& p) { return p.GetCmdID() == cmdId; }));
}

int BroadcastServer::CountReceived(const std::string& cmdId) const
{
    std::lock_guard<std::mutex> g(m_lock);
    return CountReceivedLocked(cmdId);
}

// Clears the records and the login count, but not the live connections or their logged-in flags.
void BroadcastServer::ClearRecords()
{
    std::lock_guard<std::mutex> g(m_lock);
    m_received.clear();
    m_logins = 0;
}

// True once at least count connections are logged in, false if `within` runs out first. The
// predicate is checked again on every notify.
bool BroadcastServer::WaitLoggedIn(int count, std::chrono::milliseconds within) const
{
    std::unique_lock<std::mutex> g(m_lock);
    return m_cv.wait_for(g, within, [&] {
        return std::count_if(m_live.begin(), m_live.end(), [](const auto& l) { return l->loggedIn; }) >= count;
    });
}

bool BroadcastServer::WaitLogins(int count, std::chrono::milliseconds within) const
{
    std::unique_lock<std::mutex> g(m_lock);
    return m_cv.wait_for(g, within, [&] { return m_logins >= count; });
}

bool BroadcastServer::WaitReceived(const std::string& cmdId, int count, std::chrono::milliseconds within) const
{
    std::unique_lock<std::mutex> g(m_lock);
    return m_cv.wait_for(g, within, [&] { return CountReceivedLocked(cmdId) >= count; });
}

bool BroadcastServer::WaitConnections(int count, std::chrono::milliseconds within) const
{
    std::unique_lock<std::mutex> g(m_lock);
    return m_cv.wait_for(g, within, [&] { return static_cast<int>(m_live.size()) >= count; });
}

void BroadcastServer::Serve(Connection& c)
{
    // Registered before any read, so WaitConnections sees the connection at once.
    auto live = std::make_shared<Live>();
    live->conn = &c;
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_live.push_back(live);
    }
    m_cv.notify_all();

    for (;;) {
        std::string frame(8, '\0');
        // The header may wait 24 hours, since an idle client may send nothing. A body, once
        // announced, must arrive within 10 seconds.
        if (!c.ReadExact(frame.data(), 8, std::chrono::hours(24)))
            break;
        // Any non-digit in the header, such as a sign or a blank, ends the connection before stoul
        // sees it.
        if (!std::all_of(frame.begin(), frame.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
            break;
        const std::size_t len = std::stoul(frame);
        // Example: header "00000012" gives len 12 and a 20-byte frame. The largest eight-digit
        // length, 99999999, is over the 16 MiB limit and closes the connection.
        if (len + 8 > kMaxFrame)
            break;
        frame.resize(8 + len);
        if (len > 0 && !c.ReadExact(frame.data() + 8, len, std::chrono::seconds(10)))
            break;
        CBroadcastPacket p;
        // Decode gets the whole 8 + len bytes, header included; any non-zero result ends the
        // connection.
        if (p.Decode(frame.data(), static_cast<unsigned int>(frame.size())) != 0)
            break;

        // The answer goes out before the packet is recorded, so whoever
        // waits for the record knows the answer is already on its way.
        const std::string cmd = p.GetCmdID();
        std::string answer;
        bool loginAccepted = false;
        Greeting greeting;
        {
            std::lock_guard<std::mutex> g(m_lock);
            // An empty command id is a login. A silent server sends no answer but still records
            // and counts the login; only the code "0000" makes a login accepted.
            if (cmd.empty() && !m_silent) {
                CBroadcastPacket rsp("RspLogin");
                rsp.AddParameter("RspCode", m_loginCode);
                rsp.AddParameter("RspMsg", m_loginMsg);
                Encode(rsp, answer);
                loginAccepted = m_loginCode == "0000";
                // The greeting is copied under the lock and called outside it, after the login
                // answer.
                greeting = m_greeting;
            } else if (cmd == "ConnectTest" && m_answerHeartbeat && !m_silent) {
                CBroadcastPacket rsp("ConnectTestRsp");
                Encode(rsp, answer);
            }
        }
        // No answer counts as sent. A greeting packet that fails to encode is skipped; one that
        // fails to send ends the connection without marking it logged in.
        bool sent = answer.empty() || Send(*live, answer);
        if (sent && loginAccepted && greeting) {
            for (CBroadcastPacket& packet : greeting()) {
                std::string bytes;
                if (Encode(packet, bytes) && !Send(*live, bytes)) {
                    sent = false;
                    break;
                }
            }
        }
        {
            std::lock_guard<std::mutex> g(m_lock);
            m_received.push_back(p);
            if (cmd.empty())
                ++m_logins;
            // loggedIn is set only after the answer and the whole greeting went out, so a Push
            // never reaches a client before its greeting.
            if (loginAccepted && sent)
                live->loggedIn = true;
        }
        m_cv.notify_all();
        if (!sent)
            break;
    }

    {
        // conn is cleared under the write mutex before the record leaves m_live, so a Push holding
        // an older copy of the list finds nullptr and writes nothing.
        std::lock_guard<std::mutex> w(live->write);
        live->conn = nullptr;
    }
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_live.erase(std::remove(m_live.begin(), m_live.end(), live), m_live.end());
    }
    m_cv.notify_all();
}

} // namespace frontsim
