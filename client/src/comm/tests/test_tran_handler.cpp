// The transaction-handler base: routes, the request call's results, the bank
// head's session fields by command key, and the notify lists.
#include "TranHandler.h"

#include "BankHead.h"
#include "CConnectPointSync.h"
#include "CTradePacket.h"
#include "CommTestSupport.h"
#include "CommUi.h"
#include "ReqHead.h"
#include "SessionInfo.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// A connection point that records the request and answers from a script.
class FakePoint : public CConnectPointSync {
public:
    // Each field sets or records one side of a single SendPacket call; result is what the call
    // returns, whatever the answer holds.
    int result = 0;
    std::string returnCode;   // written into the answer header
    std::string answerBody = "ANSWER";
    int calls = 0;
    unsigned int lastTimeout = 0;
    tagReqHead sentHead{};
    std::string sentBody;
    std::vector<std::string> sentKeys;

    int SendPacket(CPacket& request, CPacket& answer, unsigned int timeout) override
    {
        ++calls;
        lastTimeout = timeout;
        // A reference dynamic_cast throws std::bad_cast if the handler passes anything but a
        // CTradePacket.
        auto& req = dynamic_cast<CTradePacket&>(request);
        req.GetHeader(sentHead);
        sentBody = req.GetBody();
        sentKeys = req.GetKeys();
        auto& ans = dynamic_cast<CTradePacket&>(answer);
        tagRspHead h;
        std::memset(&h, 0, sizeof h);
        std::memset(h.returnCode, ' ', 10);
        // The return code is cut to 10 characters, and a shorter one is padded with the blanks set
        // above: "HJER02" becomes "HJER02" plus four blanks.
        std::memcpy(h.returnCode, returnCode.data(), std::min<std::size_t>(10, returnCode.size()));
        // Copies 5 bytes, so a 4-character key arrives with its terminator and the string checks
        // can compare it.
        std::memcpy(h.commandKey, sentHead.commandKey, 5);
        ans.SetHeader(h);
        ans.SetBody(answerBody.data(), static_cast<unsigned>(answerBody.size()));
        return result;
    }
};

// Sends the raw BankHead as the body and exposes it through GetBankHead, so the handler can fill
// the session fields before Pack runs.
struct BankReq : tagReq {
    BankHead head;
    void Pack(CTradePacket& packet) override { packet.SetBody(head.data, BankHead::kSize); }
    BankHead* GetBankHead() override { return &head; }
};

// Does not override GetBankHead; sentBody and sentKeys show whether the handler changed its body
// or parameters.
struct PairReq : tagReq {
    std::string body = "untouched";
    void Pack(CTradePacket& packet) override
    {
        packet.SetBody(body.data(), static_cast<unsigned>(body.size()));
        packet.AddParameter("instID", "Au99.99");
    }
};

// unpacked shows whether the handler passed the answer on at all.
struct TestRsp : tagRsp {
    bool unpacked = false;
    std::string body;
    int Unpack(CTradePacket& packet) override
    {
        unpacked = true;
        body = packet.GetBody();
        return 0;
    }
};

// Records the prompt text and icon, and counts the wait-cursor calls so tests can check they pair
// up.
class RecordingUi : public CCommUi {
public:
    std::vector<std::string> prompts;
    int icon = 0;
    bool okOnly = false;
    int waits = 0, ends = 0;
    void ShowPrompt(const std::string& text, int i, bool ok) override
    {
        prompts.push_back(text);
        icon = i;
        okOnly = ok;
    }
    void BeginWaitCursor() override { ++waits; }
    void EndWaitCursor() override { ++ends; }
};

class TestHandler : public CTranHandler {
public:
    // Only lists 1 and 7 exist; GetNotifyWnds returns null for any other id.
    void InitNotifyLists() override
    {
        CreateNotifyList(1);
        CreateNotifyList(7);
    }
};

class TranRequestTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // sessionInfo and bankHeadTemplate are globals the handler reads and writes; both are
        // restored in TearDown. D002, A003 and 4061 all go to the same point.
        m_savedSession = sessionInfo;
        m_savedTemplate = bankHeadTemplate;
        handler.Init(nullptr);
        handler.SetRoute("D002", &point);
        handler.SetRoute("A003", &point);
        handler.SetRoute("4061", &point);
        CCommUi::Set(&ui);
        sessionInfo.requestTimeout = 42;
    }
    void TearDown() override
    {
        // The UI and the extended handler are static registrations; clearing them keeps later
        // tests from reaching objects this fixture destroys.
        CCommUi::Set(nullptr);
        CTranHandler::SetExHandler(nullptr);
        sessionInfo = m_savedSession;
        bankHeadTemplate = m_savedTemplate;
    }

    static tagRspHead Junk()
    {
        tagRspHead h;
        // Every byte is 'J', so a test can tell whether the handler zeroed the header.
        std::memset(&h, 'J', sizeof h);
        return h;
    }

    TestHandler handler;
    FakePoint point;
    RecordingUi ui;
    SessionInfo m_savedSession;
    BankHead m_savedTemplate;
};

TEST_F(TranRequestTest, ResultCodes)
{
    struct Case {
        const char* name;
        const char* key;
        int pointResult;
        const char* returnCode;
        int expect;
        bool prompt;
        bool unpacked;
        const char* logged;   // a part of the error line, or null for none
    };
    // The blank-padded HJER02 still counts as HJER02, so leading blanks are ignored. A key with no
    // route returns -2 without sending. When the point fails, its result is returned as is (-1 or
    // -7) and the HJER02 in the header is never looked at, because nothing is unpacked.
    const Case cases[] = {
        {"answer", "D002", 0, "000000", 0, false, true, nullptr},
        {"HJER02", "D002", 0, "HJER02", -1, true, true, "D002 refused: return code HJER02, message 前置机连接服务器失败！"},
        {"HJER02 with blanks", "D002", 0, "  HJER02", -1, true, true, "D002 refused: return code HJER02"},
        {"no route", "D999", 0, "", -2, false, false, "D999 not sent: no route for the command key"},
        {"connect failure", "D002", -1, "HJER02", -1, false, false, nullptr},
        {"other failure, HJER02 ignored", "D002", -7, "HJER02", -7, false, false, nullptr},
    };
    commtest::LogCapture& log = commtest::LogCapture::Instance();
    for (const Case& c : cases) {
        point.result = c.pointResult;
        point.returnCode = c.returnCode;
        ui.prompts.clear();
        log.Clear();
        BankReq req;
        TestRsp rsp;
        tagRspHead head = Junk();
        EXPECT_EQ(CTranHandler::TranRequest(head, &handler, c.key, req, rsp), c.expect) << c.name;
        if (c.logged)
            EXPECT_TRUE(log.Contains(std::string("E_ERROR:") + c.logged)) << c.name;
        else
            EXPECT_FALSE(log.Contains("E_ERROR:")) << c.name;
        EXPECT_EQ(rsp.unpacked, c.unpacked) << c.name;
        EXPECT_EQ(ui.prompts.size(), c.prompt ? 1u : 0u) << c.name;
        if (c.prompt) {
            EXPECT_EQ(ui.prompts[0], "前置机连接服务器失败！");
            EXPECT_EQ(ui.icon, CCommUi::kIconError);
            EXPECT_TRUE(ui.okOnly);
        }
        // Whenever the answer is not unpacked, the caller's header is left zeroed rather than
        // still holding 'J' bytes.
        if (!c.unpacked) {
            const tagRspHead zero{};
            EXPECT_EQ(std::memcmp(&head, &zero, sizeof head), 0) << c.name << ": the answer header starts zeroed";
        }
    }
}

// An answer with nothing in it is a failed request, logged, never unpacked:
// the page then reports a failure instead of an empty message.
TEST_F(TranRequestTest, AnEmptyAnswerFailsAndIsLogged)
{
    struct Case {
        const char* name;
        const char* key;
        std::string body;
        const char* returnCode;
        int expect;
    };
    // A body that is empty or all NULs counts as no answer, but 200 blanks count as content. An
    // HJER02 header yields -1 before the empty-body check applies. For the exchange key 4061 an
    // 8-digit return code alone is enough to count as an answer.
    const Case cases[] = {
        {"bank answer without body", "D002", "", "000000", CTranHandler::kEmptyAnswer},
        {"bank answer of NUL bytes", "D002", std::string(300, '\0'), "", CTranHandler::kEmptyAnswer},
        {"bank answer, HJER02 header", "D002", "", "HJER02", -1},
        {"bank answer with a body", "D002", std::string(200, ' '), "", 0},
        {"exchange answer, nothing at all", "4061", "", "", CTranHandler::kEmptyAnswer},
        {"exchange answer, its code only", "4061", "", "00000000", 0},
    };
    commtest::LogCapture& log = commtest::LogCapture::Instance();
    CTranHandler::SetExHandler(&handler);
    for (const Case& c : cases) {
        point.answerBody = c.body;
        point.returnCode = c.returnCode;
        log.Clear();
        ui.prompts.clear();
        PairReq req;
        TestRsp rsp;
        tagRspHead head = Junk();
        // 4061 goes through TranRequestEx, which uses the handler registered with SetExHandler.
        const int result = std::string(c.key) == "4061" ? CTranHandler::TranRequestEx(head, c.key, req, rsp, {})
                                                        : CTranHandler::TranRequest(head, &handler, c.key, req, rsp);
        EXPECT_EQ(result, c.expect) << c.name;
        const bool empty = c.expect == CTranHandler::kEmptyAnswer;
        EXPECT_EQ(rsp.unpacked, !empty) << c.name;
        EXPECT_EQ(log.Contains("is empty"), empty) << c.name;
        // Only the -1 results bring up a prompt.
        EXPECT_EQ(ui.prompts.empty(), c.expect != -1) << c.name;
    }
}

// A positive request time-out reaches the connection point unchanged; 0 or
// less stands for the 60-second default (a zero time-out would fail every
// request at once).
TEST_F(TranRequestTest, TimeoutReachesThePointOrDefaultsToSixty)
{
    CTranHandler::SetExHandler(&handler);
    // Each pair is a configured time-out and the one the point should receive: 42 gives 42, 0 and
    // -5 both give 60.
    const std::pair<int, unsigned> cases[] = {{42, 42}, {1, 1}, {600, 600}, {0, 60}, {-5, 60}};
    for (const auto& [given, expect] : cases) {
        sessionInfo.requestTimeout = given;
        BankReq req;
        TestRsp rsp;
        tagRspHead head{};
        ASSERT_EQ(CTranHandler::TranRequest(head, &handler, "D002", req, rsp), 0);
        EXPECT_EQ(point.lastTimeout, expect) << given;
        // Reset, so the next check measures the extended call alone.
        point.lastTimeout = 0;
        PairReq pairReq;
        ASSERT_EQ(CTranHandler::TranRequestEx(head, "4061", pairReq, rsp, {}), 0);
        EXPECT_EQ(point.lastTimeout, expect) << given << " (extended request)";
    }
}

TEST_F(TranRequestTest, AnswerAndRequestHeader)
{
    // The sent serial is the counter plus one, as 8 hex digits: 0x1f becomes 0x20, "00000020", and
    // the next request sends "00000021".
    sessionInfo.serialCounter = 0x1f;
    BankReq req;
    TestRsp rsp;
    tagRspHead head = Junk();
    ASSERT_EQ(CTranHandler::TranRequest(head, &handler, "D002", req, rsp), 0);
    EXPECT_EQ(point.calls, 1);
    EXPECT_EQ(point.lastTimeout, 42u);
    EXPECT_STREQ(point.sentHead.commandKey, "D002");
    EXPECT_STREQ(point.sentHead.serialNo, "00000020");
    EXPECT_STREQ(head.commandKey, "D002") << "answer header copied out";
    EXPECT_EQ(rsp.body, "ANSWER");
    // One wait cursor per request, always ended.
    EXPECT_EQ(ui.waits, 1);
    EXPECT_EQ(ui.ends, 1);
    ASSERT_EQ(CTranHandler::TranRequest(head, &handler, "A003", req, rsp), 0);
    EXPECT_STREQ(point.sentHead.serialNo, "00000021");
}

TEST_F(TranRequestTest, BankHeadAccountByFirstLetter)
{
    // Accounts longer than 8 characters are cut to the 8-byte field at offset 160: "FUND0001xyz"
    // is sent as "FUND0001" and "MGMT000000001" as "MGMT0000".
    sessionInfo.fundSignUp.fields[6] = "FUND0001xyz";
    sessionInfo.wealthSignUp.fields[6] = "WEALTH01";
    sessionInfo.goldSignUp.fields[6] = "GOLD0001";
    sessionInfo.mgmtAccount = "MGMT000000001";
    sessionInfo.custodyAccounts.clear();
    CustodyAccount first, second;
    first.HeadCode = "HEAD0001";
    second.HeadCode = "HEAD0002";
    sessionInfo.custodyAccounts = {first, second};
    bankHeadTemplate.SetSessionText("SESSION");
    bankHeadTemplate.SetBankNo("0601");

    struct Case {
        const char* key;
        const char* account;
    };
    // The first letter of the key picks the account: A fund, B wealth, C the first custody
    // account's HeadCode, D management, E gold.
    const Case cases[] = {
        {"A001", "FUND0001"}, {"B001", "WEALTH01"}, {"C003", "HEAD0001"}, {"D002", "MGMT0000"}, {"E001", "GOLD0001"},
    };
    for (const Case& c : cases) {
        handler.SetRoute(c.key, &point);
        BankReq req;
        TestRsp rsp;
        tagRspHead head;
        ASSERT_EQ(CTranHandler::TranRequest(head, &handler, c.key, req, rsp), 0) << c.key;
        ASSERT_EQ(point.sentBody.size(), BankHead::kSize);
        EXPECT_EQ(point.sentBody.substr(160, 8), c.account) << c.key;
        // The bank number goes to offset 156 (4 bytes) and the session text to offset 12, whatever
        // the key.
        EXPECT_EQ(point.sentBody.substr(156, 4), "0601") << c.key;
        EXPECT_EQ(point.sentBody.substr(12, 7), "SESSION") << c.key;
    }

    // a custody key without a signed firm (the custody sign-up) keeps the
    // template's account: the one the request before it carried
    sessionInfo.custodyAccounts.clear();
    BankReq req;
    TestRsp rsp;
    tagRspHead head;
    const std::pair<const char*, const char*> before[] = {{"E001", "GOLD0001"}, {"D002", "MGMT0000"}};
    for (const auto& [previous, account] : before) {
        for (const char* key : {"C009", "C001"}) {
            handler.SetRoute(key, &point);
            // With no custody accounts, a C key keeps the template's account, so the account
            // written by the previous request (gold, then management) is the one expected.
            ASSERT_EQ(CTranHandler::TranRequest(head, &handler, previous, req, rsp), 0);
            BankReq fresh;
            ASSERT_EQ(CTranHandler::TranRequest(head, &handler, key, fresh, rsp), 0) << key;
            EXPECT_EQ(point.sentBody.substr(160, 8), account) << previous << " then " << key;
        }
    }

    // gold exchange keys leave the body alone
    PairReq pair;
    // A key starting with a digit gets no bank head: the body and its single parameter arrive
    // unchanged.
    ASSERT_EQ(CTranHandler::TranRequest(head, &handler, "4061", pair, rsp), 0);
    EXPECT_EQ(point.sentBody, "untouched");
    EXPECT_EQ(point.sentKeys, std::vector<std::string>{"instID"});
}

TEST_F(TranRequestTest, ExtendedRequestUsesTheRegisteredHandler)
{
    PairReq req;
    TestRsp rsp;
    tagRspHead head;
    // With no handler registered TranRequestEx returns -2 and never reaches the point. The extra
    // pairs are appended as parameters after the request's own, in the order given.
    EXPECT_EQ(CTranHandler::TranRequestEx(head, "4061", req, rsp, {{"extra", "1"}}), -2) << "no handler set";
    EXPECT_EQ(point.calls, 0);
    CTranHandler::SetExHandler(&handler);
    ASSERT_EQ(CTranHandler::TranRequestEx(head, "4061", req, rsp, {{"extra", "1"}, {"more", "2"}}), 0);
    EXPECT_EQ(point.sentKeys, (std::vector<std::string>{"instID", "extra", "more"}));
    point.returnCode = "HJER02";
    // HJER02 on the extended path also returns -1 and shows one prompt.
    EXPECT_EQ(CTranHandler::TranRequestEx(head, "4061", req, rsp, {}), -1);
    EXPECT_EQ(ui.prompts.size(), 1u);

    // custody key with an empty list: no crash, template account kept
    sessionInfo.custodyAccounts.clear();
    handler.SetRoute("C001", &point);
    BankReq bank;
    point.returnCode.clear();
    // The extended path accepts a bank request on a custody key with an empty custody list.
    EXPECT_EQ(CTranHandler::TranRequestEx(head, "C001", bank, rsp, {}), 0);
}

TEST_F(TranRequestTest, RoutesReplaceAndClear)
{
    FakePoint other;
    // SetRoute on an existing key replaces its point.
    handler.SetRoute("D002", &other);
    EXPECT_EQ(CTranHandler::FindRoute(&handler, "D002"), &other);
    EXPECT_EQ(CTranHandler::FindRoute(&handler, "D003"), nullptr);
    EXPECT_EQ(CTranHandler::FindRoute(nullptr, "D002"), nullptr);
    handler.ClearRoutes();
    EXPECT_EQ(handler.RouteCount(), 0u);
    BankReq req;
    TestRsp rsp;
    tagRspHead head;
    // After ClearRoutes even a key routed before returns -2.
    EXPECT_EQ(CTranHandler::TranRequest(head, &handler, "D002", req, rsp), -2);
}

// ---- notify lists ----

class RecordingTarget : public CNotifyTarget {
public:
    // posted tells a Post call from a Send call; onSend runs inside Send, while a broadcast is
    // still under way.
    struct Msg {
        HWND wnd;
        unsigned message;
        std::uintptr_t w;
        std::intptr_t l;
        bool posted;
    };
    std::vector<Msg> msgs;
    std::function<void(HWND)> onSend;
    std::intptr_t Send(HWND wnd, unsigned message, std::uintptr_t w, std::intptr_t l) override
    {
        msgs.push_back({wnd, message, w, l, false});
        if (onSend)
            onSend(wnd);
        return 1;
    }
    bool Post(HWND wnd, unsigned message, std::uintptr_t w, std::intptr_t l) override
    {
        msgs.push_back({wnd, message, w, l, true});
        return true;
    }
};

HWND Wnd(std::uintptr_t n)
{
    // Turns integers into distinct handles; the recording target only stores them and never uses
    // them as windows.
    return reinterpret_cast<HWND>(n);
}

class NotifyListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        handler.Init(nullptr);
        CNotifyTarget::Set(&target);
    }
    void TearDown() override { CNotifyTarget::Set(nullptr); }
    TestHandler handler;
    RecordingTarget target;
};

TEST_F(NotifyListTest, RegisterOnceUnregisterFirstAndBroadcastInOrder)
{
    CNotifyWndList* list = CTranHandler::GetNotifyWnds(&handler, 1);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(CTranHandler::GetNotifyWnds(&handler, 2), nullptr);
    EXPECT_EQ(CTranHandler::GetNotifyWnds(nullptr, 1), nullptr);

    // Registering 10 twice leaves one entry, and unregistering 99, which was never registered,
    // changes nothing; the order of first registration is kept.
    RegisterNotifyWnd(list, Wnd(10));
    RegisterNotifyWnd(list, Wnd(20));
    RegisterNotifyWnd(list, Wnd(10));
    RegisterNotifyWnd(list, Wnd(30));
    EXPECT_EQ(list->Size(), 3u);
    UnregisterNotifyWnd(list, Wnd(99));
    UnregisterNotifyWnd(list, Wnd(20));
    EXPECT_EQ(list->Snapshot(), (std::vector<HWND>{Wnd(10), Wnd(30)}));

    // The broadcast flag true posts and false sends. The first argument arrives as w, and l is 0.
    BroadcastToNotifyWnds(77, list, kWmUser + 5, true);
    BroadcastToNotifyWnds(88, list, kWmUser + 6, false);
    ASSERT_EQ(target.msgs.size(), 4u);
    EXPECT_EQ(target.msgs[0].wnd, Wnd(10));
    EXPECT_EQ(target.msgs[1].wnd, Wnd(30));
    EXPECT_TRUE(target.msgs[0].posted);
    EXPECT_EQ(target.msgs[0].w, 77u);
    EXPECT_EQ(target.msgs[0].l, 0);
    EXPECT_EQ(target.msgs[0].message, kWmUser + 5);
    EXPECT_FALSE(target.msgs[2].posted);
    EXPECT_EQ(target.msgs[3].w, 88u);

    // A null list and a missing target are both ignored: the count stays 4.
    RegisterNotifyWnd(nullptr, Wnd(1));
    BroadcastToNotifyWnds(1, nullptr, 1, true);
    CNotifyTarget::Set(nullptr);
    BroadcastToNotifyWnds(1, list, 1, false);
    EXPECT_EQ(target.msgs.size(), 4u);
}

TEST_F(NotifyListTest, AWindowMayUnregisterWhileASentMessageIsHandled)
{
    CNotifyWndList* list = CTranHandler::GetNotifyWnds(&handler, 7);
    RegisterNotifyWnd(list, Wnd(1));
    RegisterNotifyWnd(list, Wnd(2));
    // Inside each Send the window unregisters itself and registers 100. The broadcast still
    // reaches only 1 and 2, and 100 is kept once because duplicates are ignored.
    target.onSend = [list](HWND w) {
        UnregisterNotifyWnd(list, w);       // the list's lock is not held here
        RegisterNotifyWnd(list, Wnd(100));
    };
    BroadcastToNotifyWnds(5, list, 1, false);
    EXPECT_EQ(target.msgs.size(), 2u) << "the broadcast goes to the windows listed when it began";
    EXPECT_EQ(list->Snapshot(), std::vector<HWND>{Wnd(100)});
}

TEST_F(NotifyListTest, ConcurrentRegistrationAndBroadcast)
{
    // With no target the broadcasts deliver nothing; they only walk the list while it changes.
    CNotifyTarget::Set(nullptr);   // counting only
    CNotifyWndList* list = CTranHandler::GetNotifyWnds(&handler, 1);
    std::atomic<bool> stop{false};
    std::thread broadcaster([&] {
        while (!stop.load())
            BroadcastToNotifyWnds(1, list, 1, true);
    });
    // A window ends up listed if its last registration comes after its last removal. In the last
    // round, i = 19999, Wnd(16) is registered and Wnd(10) removed, so 16 is present and 10 is not.
    for (int i = 0; i < 20000; ++i) {
        RegisterNotifyWnd(list, Wnd(1 + i % 16));
        UnregisterNotifyWnd(list, Wnd(1 + (i * 7) % 16));
    }
    stop = true;
    broadcaster.join();
    // The broadcasts only read: the list is what the registrations alone leave.
    EXPECT_EQ(list->Snapshot(), (std::vector<HWND>{Wnd(6), Wnd(8), Wnd(11), Wnd(13), Wnd(14), Wnd(15), Wnd(16)}));
}

} // namespace
