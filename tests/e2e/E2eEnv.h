// The shared set-up of the end-to-end tests: one simulated front end and one
// communication handler per test program, the way the client runs them.
//
// E2eEnv::Get() starts the front end (FrontSim, own temporary folder), writes
// Config.ini and server.crt into <sim folder>/app/ (the broadcast node with a
// 20 ms reconnect interval and a 1 s connect time-out, so reconnections are
// quick), initialises the handler with that folder and opens the short
// routes B1C..B6C on loopback.  It also installs a prompt recorder (CCommUi)
// and a window-message recorder (CNotifyTarget).  Shutdown (registered as a
// GoogleTest environment by every test program) stops the broadcast
// connection and the handler before the front end goes.
//
// TestHandler routes one command key per short route (RouteKey) -- "D001"
// B1C, "A003" B2C, "E003" B3C, "6002" B4C, "D010" B6C -- and BodyReq /
// BodyRsp carry a raw body and parameters both ways.
//
// Between tests: Reset() stops the broadcast connection and waits until the
// front end has let go of it, returns the front end to its plain behaviour
// (a key without a handler is answered with the body kPlainAnswer),
// re-opens the short routes without a proxy, clears the recorders and gives
// the session the login's key and id (SetLoggedIn) or empties them
// (SetLoggedOut).
//
// Waiting: tests wait for conditions (the connection's state, the front
// end's counters, the recorders), never for a fixed time.  kPatience is the
// ceiling of every such wait: long enough that a busy machine only makes a
// passing test slower, reached only by a test that fails.  The request
// time-out is as generous, for the same reason.
#pragma once

#include "CCommHandler.h"
#include "CTradePacket.h"
#include "CommUi.h"
#include "NotifyTarget.h"
#include "TranHandler.h"
#include "frontsim/FrontSim.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace e2e {

using frontsim::ERoute;

inline constexpr std::chrono::milliseconds kPatience{30000};
inline constexpr char kPlainAnswer[] = "plain answer";

const char* RouteKey(ERoute route);

struct BodyReq : tagReq {
    std::string body;
    std::vector<std::pair<std::string, std::string>> params;
    void Pack(CTradePacket& packet) override;
};

struct BodyRsp : tagRsp {
    bool unpacked = false;
    std::string body;
    CTradePacket packet;
    int Unpack(CTradePacket& packet) override;
    std::string Param(const std::string& key) const;
};

class TestHandler : public CTranHandler {
public:
    void Init(CommHandler::CCommHandler* comm) override;
};

class PromptRecorder : public CCommUi {
public:
    struct Prompt {
        std::string text;
        int icon = 0;
        bool okOnly = false;
    };
    void ShowPrompt(const std::string& text, int icon, bool okOnly) override;
    std::vector<Prompt> Take();

private:
    std::mutex m_lock;
    std::vector<Prompt> m_prompts;
};

class MessageRecorder : public CNotifyTarget {
public:
    struct Message {
        HWND wnd;
        unsigned int message;
        std::uintptr_t wParam;
        std::intptr_t lParam;
        bool posted;
    };
    std::intptr_t Send(HWND wnd, unsigned int message, std::uintptr_t wParam, std::intptr_t lParam) override;
    bool Post(HWND wnd, unsigned int message, std::uintptr_t wParam, std::intptr_t lParam) override;
    std::vector<Message> Messages();
    // The WPARAMs of the connection-state messages so far.
    std::vector<std::uintptr_t> ConnStates();
    bool WaitConnStates(std::size_t count, std::chrono::milliseconds within);
    void Clear();

private:
    std::mutex m_lock;
    std::condition_variable m_cv;
    std::vector<Message> m_messages;
};

class E2eEnv {
public:
    static E2eEnv& Get();

    frontsim::FrontSim& Sim() { return *m_sim; }
    CommHandler::CCommHandler& Comm() { return *m_comm; }
    TestHandler& Handler() { return m_handler; }
    PromptRecorder& Prompts() { return m_prompts; }
    MessageRecorder& Messages() { return m_messages; }
    const std::string& AppFolder() const { return m_appFolder; }

    // Opens every short route on loopback with the current proxySettings.
    int OpenShortRoutes();
    void Reset();
    static void SetLoggedIn();
    static void SetLoggedOut();
    void Shutdown();

    // One request through TranRequest on the route's key.
    int Request(ERoute route, BodyReq& req, BodyRsp& rsp, tagRspHead& head);

    // Polls `cond` until it holds or the time passes.
    static bool WaitUntil(const std::function<bool()>& cond, std::chrono::milliseconds within);

private:
    E2eEnv();
    ~E2eEnv() = default;

    std::unique_ptr<frontsim::FrontSim> m_sim;
    std::unique_ptr<CommHandler::CCommHandler> m_comm;
    TestHandler m_handler;
    PromptRecorder m_prompts;
    MessageRecorder m_messages;
    std::string m_appFolder;
    bool m_down = false;
};

} // namespace e2e
