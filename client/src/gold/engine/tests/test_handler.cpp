// The gold handler: its caches and their accessors, and the dispatch of every
// broadcast name to its cache change, notify id, message and kind.
#include "GoldTestSupport.h"

#include "CBroadcastPacket.h"
#include "HJSessionInfo.h"

#include <gtest/gtest.h>

using HJTranHandler::CHJTranHandler;
using namespace goldtest;

namespace {

// Installs the recorder as notify target and registers one FakeWnd per notify id, so each dispatch
// reaches exactly one window. It seeds one quotation and one state for the contract, since
// contract-keyed broadcasts without an entry are dropped. It also sets the session serial that
// forced logout compares against.
class GoldHandler : public ::testing::Test {
protected:
    void SetUp() override
    {
        CNotifyTarget::Set(&recorder);
        handler.InitNotifyLists();
        for (int id = 0; id < HJTranHandler::kNotifyIdCount; ++id)
            RegisterNotifyWnd(CTranHandler::GetNotifyWnds(&handler, id), FakeWnd(id));
        tagQuotation q;
        q.instID = "Au(T+D)";
        handler.AddQuotation(q);
        handler.AddInstState("Au(T+D)", "0");
        HJSessionValues v;
        v.login_serial_no = "00000007";
        hjSessionInfo.Set(v);
    }
    void TearDown() override
    {
        // Frees any posted records a test left unread before the target is detached.
        for (const auto& m : recorder.Take())
            FreePosted(m);
        CNotifyTarget::Set(nullptr);
    }

    // Every broadcast name gets the same superset of keys, so one builder serves all cases.
    // login_seq_no deliberately differs from the session serial, so forced logout is not
    // suppressed.
    CBroadcastPacket Packet(const std::string& api)
    {
        CBroadcastPacket p(api);
        p.AddParameter("instID", std::string("Au(T+D)"));
        p.AddParameter("name", std::string("黄金延期"));
        p.AddParameter("bid1", std::string("401.10"));
        p.AddParameter("tradeState", std::string("2"));
        p.AddParameter("orderNo", std::string("O-1"));
        p.AddParameter("title", std::string("公告"));
        p.AddParameter("login_seq_no", std::string("00000099"));
        p.AddParameter("old_exch_date", std::string("20261211"));
        p.AddParameter("exch_date", std::string("20261214"));
        p.AddParameter("m_sys_stat", std::string("2"));
        p.AddParameter("bidLot", std::string("5"));
        p.AddParameter("risk_grade", std::string("3"));
        return p;
    }

    // Everything broadcasts append to.
    std::size_t Appended() const
    {
        // Only the caches that broadcasts append to are counted. Quotations and states are updated
        // in place, so they are left out.
        return handler.GetSpotMatches().size() + handler.GetForwardMatches().size() +
               handler.GetDeferMatches().size() + handler.GetDeferDeliveryAppMatches().size() +
               handler.GetSpotOrders().size() + handler.GetForwardOrders().size() + handler.GetDeferOrders().size() +
               handler.GetDeferDeliveryAppOrders().size() + handler.GetMiddleAppOrders().size() +
               handler.GetCancelledOrders().size() + handler.GetDeferDeliveryQuotations().size();
    }

    // The recorder is declared before the handler, so the handler is destroyed first.
    Recorder recorder;
    CHJTranHandler handler;
};

struct DispatchCase {
    const char* api;
    int notifyId;            // -1: no window is told
    unsigned int message;
    bool posted;
    int appended;            // entries added to the order, match, cancel and delivery-quotation caches
};

// Quotations, bulletins, the risk notice, logout, system init and status changes are posted.
// Orders, matches, cancellations and state updates are sent. The order of the names matters
// because the covered list is compared with DispatchNames.
const DispatchCase kDispatchCases[] = {
    {"onForceLogout", 47, WM_HJ_FORCE_LOGOUT, true, 0},
    {"onNewBourseBulletin", 24, WM_HJ_BOURSE_BULLETIN, true, 0},
    {"onNewMemberBulletin", 25, WM_HJ_MEMBER_BULLETIN, true, 0},
    {"onSessionKey", -1, 0, false, 0},
    {"onRiskNotify", 26, WM_HJ_RISK_NOTIFY, true, 0},
    {"onSysInit", 27, WM_HJ_SYS_INIT, true, 0},
    {"onSysStatChange", 28, WM_HJ_SYS_STAT, true, 0},
    {"onBaseTableUpdate", -1, 0, false, 0},
    {"onRecvRtnSpotMatch", 0, WM_HJ_SPOT_MATCH, false, 1},
    {"onRecvRtnForwardMatch", 1, WM_HJ_FORWARD_MATCH, false, 1},
    {"onRecvRtnDeferMatch", 2, WM_HJ_DEFER_MATCH, false, 1},
    {"onRecvRtnDeferDeliveryAppMatch", 3, WM_HJ_DEFER_DELIVERY_APP_MATCH, false, 1},
    {"onRecvSpotQuotation", 29, WM_HJ_QUOTATION, true, 0},
    {"onRecvForwardQuotation", 30, WM_HJ_QUOTATION, true, 0},
    {"onRecvDeferQuotation", 31, WM_HJ_QUOTATION, true, 0},
    {"onRecvRtnSpotInstStateUpdate", 33, WM_HJ_INST_STATE, false, 0},
    {"onRecvRtnForwardInstStateUpdate", 34, WM_HJ_INST_STATE, false, 0},
    {"onRecvRtnDeferInstStateUpdate", 35, WM_HJ_INST_STATE, false, 0},
    {"onRecvRtnSpotMarketStateUpdate", -1, 0, false, 0},
    {"onRecvRtnForwardMarketStateUpdate", -1, 0, false, 0},
    {"onRecvRtnDeferMarketStateUpdate", -1, 0, false, 0},
    {"onAcctCapitalAccess", -1, 0, false, 0},
    {"onCustInfoChange", -1, 0, false, 0},
    {"onCustRiskDegreeChange", 41, WM_HJ_RISK_DEGREE_CHANGE, false, 0},
    {"onRecvRtnForwardOrderCancel", 16, WM_HJ_ORDER_CANCEL, false, 1},
    {"onRecvRspForwardOrderCancel", 17, WM_HJ_ORDER_CANCEL, false, 1},
    {"onRecvRspForwardOrder", 6, WM_HJ_FORWARD_ORDER, false, 1},
    {"onRecvRtnForwardOrder", 7, WM_HJ_FORWARD_ORDER, false, 1},
    {"onRecvRtnMiddleAppOrderCancel", 22, WM_HJ_ORDER_CANCEL, false, 1},
    {"onRecvRspMiddleAppOrderCancel", 23, WM_HJ_ORDER_CANCEL, false, 1},
    {"onRecvRtnMiddleAppOrder", 12, WM_HJ_MIDDLE_APP_ORDER, false, 1},
    {"onRecvRspMiddleAppOrder", 13, WM_HJ_MIDDLE_APP_ORDER, false, 1},
    {"onRecvRtnDeferDeliveryAppOrderCancel", 20, WM_HJ_ORDER_CANCEL, false, 1},
    {"onRecvRspDeferDeliveryAppOrderCancel", 21, WM_HJ_ORDER_CANCEL, false, 1},
    {"onRecvRtnDeferDeliveryAppOrder", 10, WM_HJ_DEFER_DELIVERY_APP_ORDER, false, 1},
    {"onRecvRspDeferDeliveryAppOrder", 11, WM_HJ_DEFER_DELIVERY_APP_ORDER, false, 1},
    {"onRecvRtnDeferOrderCancel", 18, WM_HJ_ORDER_CANCEL, false, 1},
    {"onRecvRspDeferOrderCancel", 19, WM_HJ_ORDER_CANCEL, false, 1},
    {"onRecvRtnDeferOrder", 8, WM_HJ_DEFER_ORDER, false, 1},
    {"onRecvRspDeferOrder", 9, WM_HJ_DEFER_ORDER, false, 1},
    {"onRecvRtnSpotOrderCancel", 14, WM_HJ_ORDER_CANCEL, false, 1},
    {"onRecvRspSpotOrderCancel", 15, WM_HJ_ORDER_CANCEL, false, 1},
    {"onRecvRtnSpotOrder", 4, WM_HJ_SPOT_ORDER, false, 1},
    {"onRecvRspSpotOrder", 5, WM_HJ_SPOT_ORDER, false, 1},
    {"onRecvDeferDeliveryQuotation", 32, WM_HJ_DEFER_DELIVERY_QUOTATION, false, 1},
    {"ReqSpotOrder", 42, WM_HJ_SPOT_ORDER, false, 1},
    {"ReqForwardOrder", 43, WM_HJ_FORWARD_ORDER, false, 1},
    {"ReqDeferOrder", 44, WM_HJ_DEFER_ORDER, false, 1},
    {"ReqDeferDeliveryAppOrder", 45, WM_HJ_DEFER_DELIVERY_APP_ORDER, false, 1},
    {"ReqMiddleAppOrder", 46, WM_HJ_MIDDLE_APP_ORDER, false, 1},
    {"onUnknownApi", -1, 0, false, 0},
    {"", -1, 0, false, 0},
};

TEST_F(GoldHandler, EveryNameReachesItsCacheNotifyIdAndMessage)
{
    std::vector<std::string> covered;
    for (const DispatchCase& c : kDispatchCases) {
        // A fresh handler per case starts with empty caches, so appended counts only this one
        // broadcast. The shared recorder is emptied by Take.
        CHJTranHandler h;
        h.InitNotifyLists();
        for (int id = 0; id < HJTranHandler::kNotifyIdCount; ++id)
            RegisterNotifyWnd(CTranHandler::GetNotifyWnds(&h, id), FakeWnd(id));
        tagQuotation q;
        q.instID = "Au(T+D)";
        h.AddQuotation(q);
        h.AddInstState("Au(T+D)", "0");

        CBroadcastPacket p = Packet(c.api);
        // Unknown and empty names also return 0.
        EXPECT_EQ(h.OnRecvPacket(p), 0);
        const auto messages = recorder.Take();
        if (c.notifyId < 0) {
            EXPECT_TRUE(messages.empty()) << c.api;
        } else {
            ASSERT_EQ(messages.size(), 1u) << c.api;
            EXPECT_EQ(NotifyIdOf(messages[0].wnd), c.notifyId) << c.api;
            EXPECT_EQ(messages[0].message, c.message) << c.api;
            EXPECT_EQ(messages[0].posted, c.posted) << c.api;
        }
        for (const auto& m : messages)
            FreePosted(m);
        const std::size_t appended = h.GetSpotMatches().size() + h.GetForwardMatches().size() +
                                     h.GetDeferMatches().size() + h.GetDeferDeliveryAppMatches().size() +
                                     h.GetSpotOrders().size() + h.GetForwardOrders().size() +
                                     h.GetDeferOrders().size() + h.GetDeferDeliveryAppOrders().size() +
                                     h.GetMiddleAppOrders().size() + h.GetCancelledOrders().size() +
                                     h.GetDeferDeliveryQuotations().size();
        EXPECT_EQ(appended, static_cast<std::size_t>(c.appended)) << c.api;
        // The empty name and the unknown name are not expected in DispatchNames.
        if (*c.api && std::string(c.api) != "onUnknownApi")
            covered.push_back(c.api);
    }
    // Every name the handler dispatches must have a case here, in the same order.
    EXPECT_EQ(covered, CHJTranHandler::DispatchNames());
}

// Sent records belong to the handler and are only read during the Send call. The hook copies them
// out at once. A cancel carries a std::string with the order number, and a spot order carries a
// tagSpotOrder.
TEST_F(GoldHandler, SentRecordsAreValidDuringTheCall)
{
    std::string seenOrderNo;
    double seenPrice = 0;
    recorder.onSend = [&](HWND, unsigned int message, std::uintptr_t wParam) {
        if (message == WM_HJ_ORDER_CANCEL)
            seenOrderNo = *reinterpret_cast<const std::string*>(wParam);
        if (message == WM_HJ_SPOT_ORDER)
            seenPrice = reinterpret_cast<const tagSpotOrder*>(wParam)->price;
    };
    CBroadcastPacket cancel = Packet("onRecvRtnSpotOrderCancel");
    handler.OnRecvPacket(cancel);
    CBroadcastPacket order = Packet("onRecvRtnSpotOrder");
    order.AddParameter("price", std::string("402.5"));
    handler.OnRecvPacket(order);
    EXPECT_EQ(seenOrderNo, "O-1");
    EXPECT_EQ(seenPrice, 402.5);
    ASSERT_EQ(handler.GetSpotOrders().size(), 1u);
    EXPECT_EQ(handler.GetSpotOrders()[0].price, 402.5);
    EXPECT_EQ(handler.GetCancelledOrders(), (std::vector<std::string>{"O-1"}));
}

// The bulletin list gets two extra windows, making three in all. Each accepted post gets its own
// heap copy, as the differing wParam values show. The refused post is never recorded, so only two
// records are freed here.
TEST_F(GoldHandler, PostedRecordsOnePerWindowAndFreedWhenThePostFails)
{
    CNotifyWndList* list = CTranHandler::GetNotifyWnds(&handler, HJTranHandler::kNotifyBourseBulletin);
    const HWND second = reinterpret_cast<HWND>(0x7001);
    const HWND refusing = reinterpret_cast<HWND>(0x7002);
    RegisterNotifyWnd(list, second);
    RegisterNotifyWnd(list, refusing);
    recorder.refusePosts.insert(refusing);
    CBroadcastPacket p = Packet("onNewBourseBulletin");
    p.AddParameter("content", std::string("内容"));
    handler.OnRecvPacket(p);
    const auto messages = recorder.Take();
    ASSERT_EQ(messages.size(), 2u);   // the refused one is freed by the handler
    EXPECT_NE(messages[0].wParam, messages[1].wParam);
    for (const auto& m : messages) {
        const auto* rec = reinterpret_cast<const tagTNewBourseBulletin*>(m.wParam);
        EXPECT_EQ(rec->title, "公告");
        EXPECT_EQ(rec->content, "内容");
        FreePosted(m);
    }

    // No window: nothing is made or posted.
    CHJTranHandler bare;
    bare.InitNotifyLists();
    CBroadcastPacket risk = Packet("onRiskNotify");
    bare.OnRecvPacket(risk);
    EXPECT_TRUE(recorder.Take().empty());
}

// Logout is suppressed only when login_seq_no equals the session serial as exact text. After the
// first signal, further logout broadcasts are ignored for the handler's life.
TEST_F(GoldHandler, ForcedLogoutOncePerRunAndNotForOwnSerial)
{
    CBroadcastPacket own = Packet("onForceLogout");
    own.AddParameter("login_seq_no", std::string("00000007"));
    handler.OnRecvPacket(own);
    EXPECT_TRUE(recorder.Take().empty());
    EXPECT_FALSE(handler.ForcedLogoutSignalled());

    CBroadcastPacket near = Packet("onForceLogout");
    near.AddParameter("login_seq_no", std::string("7"));   // exact text, not a number
    handler.OnRecvPacket(near);
    EXPECT_EQ(recorder.Take().size(), 1u);
    EXPECT_TRUE(handler.ForcedLogoutSignalled());

    CBroadcastPacket later = Packet("onForceLogout");
    handler.OnRecvPacket(later);
    EXPECT_TRUE(recorder.Take().empty());
}

// Five broadcasts each append one entry. A new trading day empties orders, matches and
// cancellations but keeps the deferred-delivery quotation, the quotation and the state. It also
// stores old_exch_date as the last exchange date.
TEST_F(GoldHandler, NewTradingDayEmptiesOrdersMatchesAndCancellationsOnly)
{
    for (const char* api : {"onRecvRtnSpotOrder", "onRecvRtnDeferMatch", "onRecvRspSpotOrderCancel",
                            "onRecvDeferDeliveryQuotation", "ReqMiddleAppOrder"}) {
        CBroadcastPacket p = Packet(api);
        handler.OnRecvPacket(p);
    }
    EXPECT_EQ(Appended(), 5u);
    CBroadcastPacket init = Packet("onSysInit");
    handler.OnRecvPacket(init);
    EXPECT_EQ(Appended(), 1u);   // the deferred-delivery quotation stays
    EXPECT_EQ(handler.QuotationCount(), 1);
    EXPECT_EQ(handler.InstStateCount(), 1);
    EXPECT_EQ(hjSessionInfo.LastExchDate(), "20261211");

    CBroadcastPacket stat = Packet("onSysStatChange");
    handler.OnRecvPacket(stat);
    EXPECT_EQ(hjSessionInfo.ExchDate(), "20261214");
    EXPECT_EQ(hjSessionInfo.SysStat(), "2");
}

// The second broadcast for the same contract updates the existing entry rather than adding one.
// The count stays 1, and index 1 is refused.
TEST_F(GoldHandler, DeferredDeliveryQuotationsKeepOneEntryPerContract)
{
    CBroadcastPacket first = Packet("onRecvDeferDeliveryQuotation");
    handler.OnRecvPacket(first);
    CBroadcastPacket second = Packet("onRecvDeferDeliveryQuotation");
    second.AddParameter("bidLot", std::string("9"));
    second.AddParameter("midAskLot", std::string("4"));
    handler.OnRecvPacket(second);
    const auto messages = recorder.Take();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].wParam, 0u);
    EXPECT_EQ(messages[1].wParam, 0u);
    ASSERT_EQ(handler.DeferDeliveryQuotationCount(), 1);
    tagDeferDeliveryQuotation q;
    ASSERT_TRUE(handler.GetDeferDeliveryQuotation(0, q));
    EXPECT_EQ(q.bidLot, 9);
    EXPECT_EQ(q.midAskLot, 4);
    EXPECT_FALSE(handler.GetDeferDeliveryQuotation(1, q));
}

// The other contract has no seeded entry, so nothing is sent. The seeded contract's state keeps
// its "0".
TEST_F(GoldHandler, BroadcastsForContractsWithoutEntriesAreDropped)
{
    for (const char* api : {"onRecvSpotQuotation", "onRecvRtnSpotInstStateUpdate"}) {
        CBroadcastPacket p = Packet(api);
        p.AddParameter("instID", std::string("Ag99.9"));
        handler.OnRecvPacket(p);
    }
    EXPECT_TRUE(recorder.Take().empty());
    StringPair state;
    ASSERT_TRUE(handler.GetInstState(0, state));
    EXPECT_EQ(state.second, "0");
}

// A duplicate quotation is appended at index 1, but lookup returns the lower index, and matching
// is case-sensitive. The quotation message's wParam is used as a cache index. After ClearCaches
// that index and index 0 are refused.
TEST_F(GoldHandler, LookupsAndAccessorsRefuseWhatIsGone)
{
    CHJTranHandler fresh;
    EXPECT_FALSE(fresh.IsLoggedIn());
    EXPECT_EQ(fresh.FindQuotation("Au(T+D)"), -1);
    EXPECT_EQ(fresh.QuotationCount(), 0);
    EXPECT_TRUE(fresh.GetProducts().empty());

    tagQuotation q;
    q.instID = "Au(T+D)";
    q.last = "second";
    EXPECT_EQ(handler.AddQuotation(q), 1);
    EXPECT_EQ(handler.FindQuotation("Au(T+D)"), 0);   // the lower index wins
    EXPECT_EQ(handler.FindQuotation("au(t+d)"), -1);  // exact text
    EXPECT_EQ(handler.FindInstState("Au(T+D)"), 0);

    CBroadcastPacket p = Packet("onRecvSpotQuotation");
    handler.OnRecvPacket(p);
    const auto messages = recorder.Take();
    ASSERT_EQ(messages.size(), 1u);
    const int index = static_cast<int>(messages[0].wParam);
    handler.ClearCaches();   // a new gold login
    tagQuotation out;
    EXPECT_FALSE(handler.GetQuotation(index, out));
    EXPECT_FALSE(handler.GetQuotation(-1, out));
    StringPair s;
    EXPECT_FALSE(handler.GetInstState(0, s));
}

// Loading with true replaces the whole set, as the second call shows. Exch code 4061 and unknown
// types are skipped. kCodeTypeCount lies past the last type and gives an empty table.
TEST_F(GoldHandler, CodeTablesDropExchCode4061AndUnknownTypes)
{
    handler.LoadCodeItems({{"exch_code", "4011", "现货买"},
                           {"exch_code", "4061", "撤单"},
                           {"no_such_type", "1", "x"},
                           {"paginal_num", "20", "20条"}},
                          true);
    const auto exch = handler.GetCodeTable(kCodeExchCode);
    ASSERT_EQ(exch.size(), 1u);
    EXPECT_EQ(exch[0].code_id, "4011");
    EXPECT_EQ(handler.GetCodeTable(kCodePaginalNum).size(), 1u);
    handler.LoadCodeItems({{"b_offset_flag", "0", "开仓"}}, true);
    EXPECT_TRUE(handler.GetCodeTable(kCodeExchCode).empty());
    EXPECT_EQ(handler.GetCodeTable(kCodeOffsetFlag).size(), 1u);
    EXPECT_TRUE(handler.GetCodeTable(kCodeTypeCount).empty());
}

} // namespace
