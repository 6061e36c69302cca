/*
 * Implements the shared end-to-end fixture. The recorders collect prompts and window messages
 * under their own locks, so the handler's threads and the test thread can both use them. The one
 * E2eEnv is built in a fixed order: simulated front end, then Config.ini, then the recorder hooks,
 * then the handler, then the short routes. Reset brings it back to that state between tests. A
 * GoogleTest environment registered at program load calls Shutdown after the last test.
 */
#include "E2eEnv.h"

#include "CConnectPointSync.h"
#include "CProtocolCpCli.h"
#include "Config.h"
#include "ReqHead.h"
#include "SessionInfo.h"

#include <gtest/gtest.h>

#include <thread>

namespace e2e {

const char* RouteKey(ERoute route)
{
    // A value outside the six cases gets "". B5C has a key here, but TestHandler::Init below sets
    // no route for it.
    switch (route) {
    case ERoute::B1C: return "D001";
    case ERoute::B2C: return "A003";
    case ERoute::B3C: return "E003";
    case ERoute::B4C: return "6002";
    case ERoute::B5C: return "B501";
    case ERoute::B6C: return "D010";
    }
    return "";
}

void BodyReq::Pack(CTradePacket& packet)
{
    // The size is passed explicitly, so a body containing NUL bytes is sent whole.
    packet.SetBody(body.data(), static_cast<unsigned int>(body.size()));
    for (const auto& [k, v] : params)
        packet.AddParameter(k, v);
}

int BodyRsp::Unpack(CTradePacket& p)
{
    // The flag lets a test tell whether an answer reached Unpack at all. The whole packet is kept
    // so that Param can read any parameter later.
    unpacked = true;
    body = p.GetBody();
    packet = p;
    return 0;
}

std::string BodyRsp::Param(const std::string& key) const
{
    std::string v;
    // The result of GetParameterVal is not checked. The caller gets whatever v holds afterwards,
    // and it starts out empty.
    packet.GetParameterVal(key, v);
    return v;
}

void TestHandler::Init(CommHandler::CCommHandler* comm)
{
    // The base Init runs before the routes are set, since the routes come from the handler passed
    // in.
    CTranHandler::Init(comm);
    SetRoute(RouteKey(ERoute::B1C), comm->GetB1C());
    SetRoute(RouteKey(ERoute::B2C), comm->GetB2C());
    SetRoute(RouteKey(ERoute::B3C), comm->GetB3C());
    SetRoute(RouteKey(ERoute::B4C), comm->GetB4C());
    SetRoute(RouteKey(ERoute::B6C), comm->GetB6C());
}

void PromptRecorder::ShowPrompt(const std::string& text, int icon, bool okOnly)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_prompts.push_back({text, icon, okOnly});
}

std::vector<PromptRecorder::Prompt> PromptRecorder::Take()
{
    std::lock_guard<std::mutex> g(m_lock);
    // Taking the list and emptying it happen under one lock, so a prompt recorded at the same
    // moment lands in this batch or the next, never in both and never in neither.
    return std::exchange(m_prompts, {});
}

std::intptr_t MessageRecorder::Send(HWND wnd, unsigned int message, std::uintptr_t wParam, std::intptr_t lParam)
{
    {
        std::lock_guard<std::mutex> g(m_lock);
        // Sent and posted messages share one list in arrival order, told apart only by posted. The
        // notify comes after the lock is released.
        m_messages.push_back({wnd, message, wParam, lParam, false});
    }
    m_cv.notify_all();
    return 0;
}

bool MessageRecorder::Post(HWND wnd, unsigned int message, std::uintptr_t wParam, std::intptr_t lParam)
{
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_messages.push_back({wnd, message, wParam, lParam, true});
    }
    m_cv.notify_all();
    return true;
}

std::vector<MessageRecorder::Message> MessageRecorder::Messages()
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_messages;
}

std::vector<std::uintptr_t> MessageRecorder::ConnStates()
{
    std::lock_guard<std::mutex> g(m_lock);
    std::vector<std::uintptr_t> out;
    // The result is in arrival order and counts only messages since the last Clear.
    for (const Message& m : m_messages)
        if (m.message == WM_HJ_CONN_STATE)
            out.push_back(m.wParam);
    return out;
}

bool MessageRecorder::WaitConnStates(std::size_t count, std::chrono::milliseconds within)
{
    std::unique_lock<std::mutex> g(m_lock);
    // The predicate recounts every message at each wake-up. The wait returns false once within has
    // passed and fewer than count are in.
    return m_cv.wait_for(g, within, [&] {
        std::size_t n = 0;
        for (const Message& m : m_messages)
            n += m.message == WM_HJ_CONN_STATE ? 1 : 0;
        return n >= count;
    });
}

void MessageRecorder::Clear()
{
    std::lock_guard<std::mutex> g(m_lock);
    m_messages.clear();
}

E2eEnv& E2eEnv::Get()
{
    // Made on first use and never destroyed: Shutdown ends what runs.
    static E2eEnv* env = new E2eEnv();
    return *env;
}

E2eEnv::E2eEnv() : m_sim(std::make_unique<frontsim::FrontSim>()), m_comm(std::make_unique<CommHandler::CCommHandler>())
{
    // A constructor cannot return an error, so failures are reported to the test and set-up goes
    // on.
    if (m_sim->Start() != 0)
        ADD_FAILURE() << "the simulated front end did not start";
    m_appFolder = m_sim->Folder() + "/app/";
    if (m_sim->WriteConfig(m_appFolder, {{"IFYC.reconnect_interval", "20"}, {"IFYC.connect_timeout", "1"}}) != 0)
        ADD_FAILURE() << "Config.ini could not be written";
    // The hooks are installed before m_comm->Init, so prompts and messages sent during
    // initialisation are already recorded.
    CCommUi::Set(&m_prompts);
    CNotifyTarget::Set(&m_messages);
    g_hConnStateWnd = reinterpret_cast<HWND>(0x5151);
    if (m_comm->Init(m_appFolder) != 0)
        ADD_FAILURE() << "the communication handler did not initialise";
    m_handler.Init(m_comm.get());
    OpenShortRoutes();
}

int E2eEnv::OpenShortRoutes()
{
    const std::string ip = "127.0.0.1";
    // Every route is opened even after one fails. The OR of the results is non-zero if any failed,
    // but it does not say which one.
    int r = 0;
    r |= m_comm->OpenInterfaceB1C(ip, std::to_string(m_sim->Route(ERoute::B1C).Port()));
    r |= m_comm->OpenInterfaceB2C(ip);
    r |= m_comm->OpenInterfaceB3C(ip, m_sim->Keys().routeSessionId);
    r |= m_comm->OpenInterfaceB4C(ip);
    r |= m_comm->OpenInterfaceB5C(ip);
    r |= m_comm->OpenInterfaceB6C(ip);
    return r;
}

void E2eEnv::SetLoggedIn()
{
    sessionInfo.sessionKey = commKeys.builtInKey;
    sessionInfo.sessionId = commKeys.builtInSessionId;
}

void E2eEnv::SetLoggedOut()
{
    sessionInfo.sessionKey.clear();
    sessionInfo.sessionId.clear();
}

void E2eEnv::Reset()
{
    // GetYC may return null, and then there is nothing to stop.
    if (CProtocolCpCli* yc = m_comm->GetYC())
        yc->Stop();
    // The wait ensures that the next test's broadcast connection is the only one the front end
    // counts.
    if (!WaitUntil([this] { return m_sim->Broadcast().Connections() == 0; }, kPatience))
        ADD_FAILURE() << "the front end still holds a broadcast connection";
    m_sim->ResetKnobs();
    // A key nobody answers gets a plain answer with a body: an answer with
    // nothing in it fails the request.
    m_sim->Handlers().SetFallback(
        [](const frontsim::ShortRequest&, frontsim::ShortAnswer& answer) { answer.SetBody(kPlainAnswer); });
    // proxySettings must be reset before OpenShortRoutes, because the routes are opened with the
    // current settings.
    proxySettings = ProxySettings();
    OpenShortRoutes();
    m_prompts.Take();
    m_messages.Clear();
    SetLoggedIn();
    // kPatience is 30000 ms, so the request time-out becomes 30 seconds.
    sessionInfo.requestTimeout = static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(kPatience).count());
}

int E2eEnv::Request(ERoute route, BodyReq& req, BodyRsp& rsp, tagRspHead& head)
{
    return CTranHandler::TranRequest(head, &m_handler, RouteKey(route), req, rsp);
}

bool E2eEnv::WaitUntil(const std::function<bool()>& cond, std::chrono::milliseconds within)
{
    const auto deadline = std::chrono::steady_clock::now() + within;
    // The condition is checked before the deadline, so a condition that already holds returns true
    // even when within is zero. Between checks the loop sleeps 2 ms.
    while (!cond()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

void E2eEnv::Shutdown()
{
    // m_down makes a second call, such as one after the environment's TearDown, do nothing.
    if (m_down)
        return;
    m_down = true;
    m_comm->Finish();
    m_sim->Stop();
    // The hooks are cleared before the handler and the front end are destroyed. The recorders
    // themselves stay alive because E2eEnv is never destroyed.
    CNotifyTarget::Set(nullptr);
    CCommUi::Set(nullptr);
    m_comm.reset();
    m_sim.reset();   // removes its temporary folder
}

namespace {

class Environment : public ::testing::Environment {
public:
    void TearDown() override { E2eEnv::Get().Shutdown(); }
};

// The registration runs when the program loads, in every test program that links this file.
// GoogleTest takes ownership of the environment and calls TearDown after all tests.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new Environment());

} // namespace

} // namespace e2e
