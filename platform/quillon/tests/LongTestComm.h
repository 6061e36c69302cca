// Test helpers for the long connection: a point that collects what is passed
// up, a process that answers "ConnectTest" and passes everything else up, and
// a client connection object that makes its process on the first connect
// (optionally through a proxy), reusing it afterwards.
#pragma once

#include "CBroadcastPacket.h"
#include "CConnectPointAsyn.h"
#include "CProtocolCommClient.h"
#include "CProxyHandshake.h"
#include "CTcpAppProcessClient.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// What happened, in order, seen from any thread.
class EventLog {
public:
    void Add(const std::string& e)
    {
        // Notifying under the lock means a waiter cannot miss an event added between its check and
        // its wait.
        std::lock_guard<std::mutex> g(m_lock);
        m_events.push_back(e);
        m_cv.notify_all();
    }
    // Waits until `e` occurred `n` times in all.
    bool WaitFor(const std::string& e, int n = 1, std::chrono::milliseconds within = std::chrono::milliseconds(3000))
    {
        std::unique_lock<std::mutex> g(m_lock);
        // Counts every occurrence since the log began, including those before the call; gives
        // false if fewer than n arrive within the limit.
        return m_cv.wait_for(g, within, [&] { return CountLocked(e) >= n; });
    }
    int Count(const std::string& e)
    {
        std::lock_guard<std::mutex> g(m_lock);
        return CountLocked(e);
    }
    std::vector<std::string> All()
    {
        std::lock_guard<std::mutex> g(m_lock);
        // Returns a copy taken under the lock, so callers can iterate while events keep arriving.
        return m_events;
    }

private:
    int CountLocked(const std::string& e) const
    {
        int n = 0;
        for (const auto& x : m_events)
            n += x == e;
        return n;
    }
    std::mutex m_lock;
    std::condition_variable m_cv;
    std::vector<std::string> m_events;
};

class TestPoint : public CConnectPointAsyn {
public:
    explicit TestPoint(EventLog& log) : m_log(log) {}
    int OnRecvPacket(CPacket& packet) override
    {
        // Each packet passed up is logged as "packet:" followed by its command id.
        m_log.Add("packet:" + packet.GetCmdID());
        return 0;
    }

private:
    EventLog& m_log;
};

class TestProcess : public CTcpAppProcessClient {
public:
    explicit TestProcess(EventLog& log) : m_log(log) {}
    // The timer is destroyed first, so no timer callback runs while the object is being torn down.
    ~TestProcess() override { DestroyTimer(); }

    int OnPacket(const char* data, std::size_t len) override
    {
        CBroadcastPacket packet;
        // A frame that fails to decode gives -1; "ConnectTest" is answered with "ConnectTestRsp"
        // and is not passed up.
        if (packet.Decode(data, static_cast<unsigned>(len)) != 0)
            return -1;
        if (packet.GetCmdID() == "ConnectTest") {
            CBroadcastPacket rsp("ConnectTestRsp");
            return SendPacket(rsp);
        }
        return OnRecvPacket(packet);
    }
    int OnConnect() override
    {
        m_log.Add("connect");
        return 0;
    }
    void OnClose() override { m_log.Add("close"); }
    int OnTimer(unsigned long& interval) override
    {
        // Logs the interval it was called with and writes 7 back through the reference, so a test
        // can tell the first interval from later ones.
        m_log.Add("timer:" + std::to_string(interval));
        interval = 7;
        return 0;
    }

private:
    EventLog& m_log;
};

class TestComm : public CProtocolCommClient {
public:
    explicit TestComm(EventLog& log) : m_log(log) {}
    // Stops the comm before members such as process and m_log's users are destroyed.
    ~TestComm() override { Stop(); }

    int OnConnect(int sock, const std::string& localAddr, int localPort, const std::string& peerAddr,
                  int peerPort, int flag) override
    {
        // With a proxy set, the handshake runs on the new socket toward target:targetPort; on
        // failure the socket is closed and the base OnConnect still runs, without the "connect"
        // event.
        if (proxy.type != 0
            && CProxyHandshake::Run(sock, proxy, target, targetPort, std::chrono::milliseconds(2000))
                   != quillon::EError::None) {
            m_log.Add("proxy failed");
            ::close(sock);
            return CProtocolCommClient::OnConnect(sock, localAddr, localPort, peerAddr, peerPort, flag);
        }
        // The process is made once and reused on every reconnect, so tests keep one object across
        // connections.
        if (!process)
            process = std::make_unique<TestProcess>(m_log);
        process->SetSocketID(sock);
        process->SetPeerInfo(localAddr, localPort, peerAddr, peerPort);
        process->Bind(this);
        // If registration fails the socket is closed and -1 returned, with no "connect" event and
        // no base OnConnect.
        if (RegisterAio(process.get()) != 0) {
            process->CloseSocket();
            return -1;
        }
        process->OnConnect();
        return CProtocolCommClient::OnConnect(sock, localAddr, localPort, peerAddr, peerPort, flag);
    }

    // Public so a test can set the proxy and its target before connecting and inspect the process
    // afterwards.
    std::unique_ptr<TestProcess> process;
    tagProxyInfo proxy;
    std::string target;
    int targetPort = 0;

private:
    EventLog& m_log;
};
