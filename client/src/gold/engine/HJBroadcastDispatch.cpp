// The broadcast dispatch of the gold handler: the table of 50 api names, the
// handlers bound to them, and the quotation update.
#include "CHJTranHandler.h"

#include "CBroadcastPacket.h"
#include "HJSessionInfo.h"
#include "GoldFields.h"
#include "ZipQuotation.h"

#include <unordered_map>

namespace HJTranHandler {

namespace {

using Handler = int (CHJTranHandler::*)(CBroadcastPacket&);

// Pairs one broadcast api name with the member handler that OnRecvPacket calls for it; every
// handler takes the packet and returns an int that OnRecvPacket drops.
struct DispatchEntry {
    const char* apiName;
    Handler handler;
};

// Built once, never changed; names in table order.
const DispatchEntry kDispatch[50] = {
    {"onForceLogout", &CHJTranHandler::onForceLogout},
    {"onNewBourseBulletin", &CHJTranHandler::onNewBourseBulletin},
    {"onNewMemberBulletin", &CHJTranHandler::onNewMemberBulletin},
    {"onSessionKey", &CHJTranHandler::IgnoreBroadcast},
    {"onRiskNotify", &CHJTranHandler::onRiskNotify},
    {"onSysInit", &CHJTranHandler::onSysInit},
    {"onSysStatChange", &CHJTranHandler::onSysStatChange},
    {"onBaseTableUpdate", &CHJTranHandler::IgnoreBroadcast},
    {"onRecvRtnSpotMatch", &CHJTranHandler::onRecvRtnSpotMatch},
    {"onRecvRtnForwardMatch", &CHJTranHandler::onRecvRtnForwardMatch},
    {"onRecvRtnDeferMatch", &CHJTranHandler::onRecvRtnDeferMatch},
    {"onRecvRtnDeferDeliveryAppMatch", &CHJTranHandler::onRecvRtnDeferDeliveryAppMatch},
    {"onRecvSpotQuotation", &CHJTranHandler::onRecvSpotQuotation},
    {"onRecvForwardQuotation", &CHJTranHandler::onRecvForwardQuotation},
    {"onRecvDeferQuotation", &CHJTranHandler::onRecvDeferQuotation},
    {"onRecvRtnSpotInstStateUpdate", &CHJTranHandler::onRecvRtnSpotInstStateUpdate},
    {"onRecvRtnForwardInstStateUpdate", &CHJTranHandler::onRecvRtnForwardInstStateUpdate},
    {"onRecvRtnDeferInstStateUpdate", &CHJTranHandler::onRecvRtnDeferInstStateUpdate},
    {"onRecvRtnSpotMarketStateUpdate", &CHJTranHandler::IgnoreBroadcast},
    {"onRecvRtnForwardMarketStateUpdate", &CHJTranHandler::IgnoreBroadcast},
    {"onRecvRtnDeferMarketStateUpdate", &CHJTranHandler::IgnoreBroadcast},
    {"onAcctCapitalAccess", &CHJTranHandler::IgnoreBroadcast},
    {"onCustInfoChange", &CHJTranHandler::IgnoreBroadcast},
    {"onCustRiskDegreeChange", &CHJTranHandler::onCustRiskDegreeChange},
    {"onRecvRtnForwardOrderCancel", &CHJTranHandler::onRecvRtnForwardOrderCancel},
    {"onRecvRspForwardOrderCancel", &CHJTranHandler::onRecvRspForwardOrderCancel},
    {"onRecvRspForwardOrder", &CHJTranHandler::onRecvRspForwardOrder},
    {"onRecvRtnForwardOrder", &CHJTranHandler::onRecvRtnForwardOrder},
    {"onRecvRtnMiddleAppOrderCancel", &CHJTranHandler::onRecvRtnMiddleAppOrderCancel},
    {"onRecvRspMiddleAppOrderCancel", &CHJTranHandler::onRecvRspMiddleAppOrderCancel},
    {"onRecvRtnMiddleAppOrder", &CHJTranHandler::onRecvRtnMiddleAppOrder},
    {"onRecvRspMiddleAppOrder", &CHJTranHandler::onRecvRspMiddleAppOrder},
    {"onRecvRtnDeferDeliveryAppOrderCancel", &CHJTranHandler::onRecvRtnDeferDeliveryAppOrderCancel},
    {"onRecvRspDeferDeliveryAppOrderCancel", &CHJTranHandler::onRecvRspDeferDeliveryAppOrderCancel},
    {"onRecvRtnDeferDeliveryAppOrder", &CHJTranHandler::onRecvRtnDeferDeliveryAppOrder},
    {"onRecvRspDeferDeliveryAppOrder", &CHJTranHandler::onRecvRspDeferDeliveryAppOrder},
    {"onRecvRtnDeferOrderCancel", &CHJTranHandler::onRecvRtnDeferOrderCancel},
    {"onRecvRspDeferOrderCancel", &CHJTranHandler::onRecvRspDeferOrderCancel},
    {"onRecvRtnDeferOrder", &CHJTranHandler::onRecvRtnDeferOrder},
    {"onRecvRspDeferOrder", &CHJTranHandler::onRecvRspDeferOrder},
    {"onRecvRtnSpotOrderCancel", &CHJTranHandler::onRecvRtnSpotOrderCancel},
    {"onRecvRspSpotOrderCancel", &CHJTranHandler::onRecvRspSpotOrderCancel},
    {"onRecvRtnSpotOrder", &CHJTranHandler::onRecvRtnSpotOrder},
    {"onRecvRspSpotOrder", &CHJTranHandler::onRecvRspSpotOrder},
    {"onRecvDeferDeliveryQuotation", &CHJTranHandler::onRecvDeferDeliveryQuotation},
    {"ReqSpotOrder", &CHJTranHandler::ReqSpotOrder},
    {"ReqForwardOrder", &CHJTranHandler::ReqForwardOrder},
    {"ReqDeferOrder", &CHJTranHandler::ReqDeferOrder},
    {"ReqDeferDeliveryAppOrder", &CHJTranHandler::ReqDeferDeliveryAppOrder},
    {"ReqMiddleAppOrder", &CHJTranHandler::ReqMiddleAppOrder},
};

// The names are unique, so a look-up by name finds the one entry a scan of
// the table in order would call.
const std::unordered_map<std::string, Handler>& DispatchIndex()
{
    // The lambda runs once, on the first call; a static local is initialised once even when
    // threads race. emplace keeps the first entry for a name, so a repeated name would leave the
    // later handler unreachable.
    static const std::unordered_map<std::string, Handler> index = [] {
        std::unordered_map<std::string, Handler> m;
        for (const DispatchEntry& e : kDispatch)
            m.emplace(e.apiName, e.handler);
        return m;
    }();
    return index;
}

// v starts empty, and it is returned whatever GetParameterVal does with it.
std::string Param(const CPairPacket& p, const char* key)
{
    std::string v;
    p.GetParameterVal(key, v);
    return v;
}

} // namespace

// Gives the api names in table order, from onForceLogout first to ReqMiddleAppOrder last.
std::vector<std::string> CHJTranHandler::DispatchNames()
{
    std::vector<std::string> names;
    for (const DispatchEntry& e : kDispatch)
        names.emplace_back(e.apiName);
    return names;
}

// Every path returns 0, whether the packet is not a pair packet, its command id is not in the
// table, or a handler ran; a handler's own result, such as -1 for an unknown instrument, never
// reaches the caller. Seven names, among them onSessionKey and the three market-state updates, are
// bound to IgnoreBroadcast, so they are found in the table and then do nothing.
int CHJTranHandler::OnRecvPacket(CPacket& packet)
{
    auto* pairs = dynamic_cast<CPairPacket*>(&packet);
    if (!pairs)
        return 0;
    const auto& index = DispatchIndex();
    auto it = index.find(pairs->CmdId());
    if (it == index.end())
        return 0;
    // Handlers only read the packet: a broadcast packet is handed on as it
    // is, any other pair packet as a broadcast copy.
    if (auto* broadcast = dynamic_cast<CBroadcastPacket*>(pairs))
        return (this->*(it->second))(*broadcast), 0;
    // A plain pair packet is copied into a CBroadcastPacket, because every handler's signature
    // needs one.
    CBroadcastPacket copy(*pairs);
    (this->*(it->second))(copy);
    return 0;
}

void CHJTranHandler::Send(int notifyId, unsigned int message, std::uintptr_t wParam) const
{
    // Passes false: the windows get a send, which is why a record on this method's stack can be
    // handed over by address.
    BroadcastToNotifyWnds(wParam, GetNotifyWnds(this, notifyId), message, false);
}

void CHJTranHandler::Post(int notifyId, unsigned int message, std::uintptr_t wParam) const
{
    // Passes true: a post. Only an index or 0 goes this way, never the address of a local record,
    // because the record would be gone before a window reads it.
    BroadcastToNotifyWnds(wParam, GetNotifyWnds(this, notifyId), message, true);
}

template <class Rec>
int CHJTranHandler::OnOrderOrMatch(CBroadcastPacket& p, std::vector<Rec> CHJTranHandler::* cache, int notifyId,
                                   unsigned int message, bool isMatch)
{
    // A match is filled by ReadMatch and anything else by UnpackPairs, both from the same packet.
    Rec rec;
    if (isMatch)
        ReadMatch(p, rec);
    else
        rec.UnpackPairs(p);
    {
        // The record is copied into the cache under m_cacheLock, and the lock is released before
        // the send, so windows that handle the message can read the cache.
        std::lock_guard<std::mutex> g(m_cacheLock);
        (this->*cache).push_back(rec);
    }
    // The address of the local rec goes out, not of the cached copy, so a window's handler reads
    // the record as it arrived even if the cache grows during the send.
    Send(notifyId, message, reinterpret_cast<std::uintptr_t>(&rec));
    return 0;
}

int CHJTranHandler::OnCancel(CBroadcastPacket& p, int notifyId)
{
    // The order number is kept twice: once in m_cancelledOrders, and once as the local string
    // whose address the send passes.
    const std::string orderNo = Param(p, "orderNo");
    {
        std::lock_guard<std::mutex> g(m_cacheLock);
        // Grows with every cancellation broadcast, repeats included; nothing here removes entries.
        m_cancelledOrders.push_back(orderNo);
    }
    Send(notifyId, WM_HJ_ORDER_CANCEL, reinterpret_cast<std::uintptr_t>(&orderNo));
    return 0;
}

template <class Rec>
int CHJTranHandler::PostRecord(CBroadcastPacket& p, int notifyId, unsigned int message)
{
    Rec rec;
    rec.UnpackPairs(p);
    // No list for the notify id means nothing is posted; the record is unpacked first all the
    // same.
    CNotifyWndList* list = GetNotifyWnds(this, notifyId);
    if (!list)
        return 0;
    // Every window gets a record of its own; a post that fails frees it.
    for (HWND wnd : list->Snapshot()) {
        // Each window gets its own heap copy and deletes it, per the ownership rule for posted
        // records. When PostTo fails no window will ever see the copy, so it is freed here.
        auto* copy = new Rec(rec);
        if (!CNotifyTarget::PostTo(wnd, message, reinterpret_cast<std::uintptr_t>(copy), 0))
            delete copy;
    }
    return 0;
}

int CHJTranHandler::OnQuotation(CBroadcastPacket& p, int notifyId)
{
    // -1 from UpdateQuotation means the instrument is not in m_quotations or the packet carried
    // too few values; then nothing is posted.
    const int index = UpdateQuotation(p);
    if (index == -1)
        return -1;
    Post(notifyId, WM_HJ_QUOTATION, static_cast<std::uintptr_t>(index));
    return 0;
}

int CHJTranHandler::UpdateQuotation(CBroadcastPacket& packet)
{
    const std::string instID = Param(packet, "instID");
    // A first search outside the lock refuses unknown instruments before any decoding. The search
    // is repeated under the lock, because the cache may change in between.
    if (FindQuotation(instID) == -1)
        return -1;

    if (packet.HasParameter("sZipBuff")) {
        // One list per thread, reused: broadcasts arrive one at a time.
        thread_local std::vector<gold::ZipUpdate> updates;
        updates.clear();
        // whole is true when the decoded buffer is a complete quotation. Only then is quoteDate
        // set, and an empty quoteDate falls back to the session's exchange date; for a partial
        // update the entry's date is left as it was.
        const bool whole = gold::DecodeZipItems(gold::DecodeZipBuffer(Param(packet, "sZipBuff")), updates);
        std::string quoteDate = Param(packet, "quoteDate");
        if (whole && quoteDate.empty())
            quoteDate = hjSessionInfo.ExchDate();
        std::lock_guard<std::mutex> g(m_cacheLock);
        const int index = FindQuotationLocked(instID);
        if (index == -1)
            return -1;
        tagQuotation& entry = m_quotations[static_cast<std::size_t>(index)];
        gold::ApplyZipUpdates(updates, entry);
        if (whole)
            entry.quoteDate = quoteDate;
        return index;
    }
    // A packet with two or fewer parameters is refused before any field search.
    if (packet.ParameterCount() <= 2)
        return -1;
    // The plain form, as tagQuotation::UnpackPairs reads it: the values are
    // found outside the lock and only copied in under it, so the board's
    // reads are not held up by the search.  (Every field is a text.)
    const auto fields = tagQuotation::Fields();
    // values[i] ends up pointing into the packet or holding nullptr, so the pointers are only good
    // while packet lives. resize gives one slot per field on every call.
    thread_local std::vector<const std::string*> values;
    values.resize(fields.size());
    gold::FindFieldValues(packet, fields, values.data());
    std::lock_guard<std::mutex> g(m_cacheLock);
    const int index = FindQuotationLocked(instID);
    if (index == -1)
        return -1;
    tagQuotation& entry = m_quotations[static_cast<std::size_t>(index)];
    // Fields the packet lacks (nullptr) keep their old text, so a partial plain packet updates
    // only what it carries.
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (values[i] != nullptr)
            entry.*(fields[i].text) = *values[i];
    return index;
}

int CHJTranHandler::TranslateZipPacket(const CPairPacket& packet, tagQuotation& quotation) const
{
    std::vector<gold::ZipUpdate> updates;
    // Works on the caller's quotation with no lock and no cache look-up. The date rule is the one
    // UpdateQuotation keeps: set only on a whole update, falling back to the exchange date when
    // quoteDate is empty.
    const bool whole = gold::DecodeZipItems(gold::DecodeZipBuffer(Param(packet, "sZipBuff")), updates);
    gold::ApplyZipUpdates(updates, quotation);
    if (whole) {
        std::string quoteDate = Param(packet, "quoteDate");
        quotation.quoteDate = quoteDate.empty() ? hjSessionInfo.ExchDate() : quoteDate;
    }
    return 0;
}

// Only instruments already in m_instStates are updated: an unknown instID returns -1 with no
// message. The slot is replaced whole by the id and trade state, and the index is sent after the
// lock is released.
int CHJTranHandler::UpdateInstState(CBroadcastPacket& packet, int notifyId)
{
    const std::string instID = Param(packet, "instID");
    const std::string tradeState = Param(packet, "tradeState");
    int index = -1;
    {
        std::lock_guard<std::mutex> g(m_cacheLock);
        index = FindInstStateLocked(instID);
        if (index == -1)
            return -1;
        m_instStates[static_cast<std::size_t>(index)] = {instID, tradeState};
    }
    Send(notifyId, WM_HJ_INST_STATE, static_cast<std::uintptr_t>(index));
    return 0;
}

int CHJTranHandler::onRecvDeferDeliveryQuotation(CBroadcastPacket& p)
{
    tagDeferDeliveryQuotation rec;
    rec.UnpackPairs(p);
    int index = -1;
    {
        std::lock_guard<std::mutex> g(m_cacheLock);
        // A linear search by instID. A match is overwritten in place; otherwise the record is
        // appended, and the index is its new last position. For example, with three entries and a
        // new instID the index is 3.
        for (std::size_t i = 0; i < m_deferDeliveryQuotations.size(); ++i) {
            if (m_deferDeliveryQuotations[i].instID == rec.instID) {
                m_deferDeliveryQuotations[i] = rec;
                index = static_cast<int>(i);
                break;
            }
        }
        if (index == -1) {
            m_deferDeliveryQuotations.push_back(rec);
            index = static_cast<int>(m_deferDeliveryQuotations.size()) - 1;
        }
    }
    // The index, not the record, is sent; a window reads the entry back through the handler.
    Send(kNotifyDeferDeliveryQuotation, WM_HJ_DEFER_DELIVERY_QUOTATION, static_cast<std::uintptr_t>(index));
    return 0;
}

int CHJTranHandler::onForceLogout(CBroadcastPacket& p)
{
    // Cheap early exit once a forced logout has already been posted.
    if (m_forcedLogout.load())
        return 0;
    const std::string seqNo = Param(p, "login_seq_no");
    // A broadcast carrying this session's own login serial number is ignored; only another login's
    // number leads to a logout notice.
    if (seqNo == hjSessionInfo.LoginSerialNo())
        return 0;
    // exchange returns the old value, so among threads that pass the first check only the first
    // posts; the flag is never cleared here.
    if (m_forcedLogout.exchange(true))
        return 0;
    Post(kNotifyForceLogout, WM_HJ_FORCE_LOGOUT, 0);
    return 0;
}

int CHJTranHandler::onNewBourseBulletin(CBroadcastPacket& p)
{
    return PostRecord<tagTNewBourseBulletin>(p, kNotifyBourseBulletin, WM_HJ_BOURSE_BULLETIN);
}

int CHJTranHandler::onNewMemberBulletin(CBroadcastPacket& p)
{
    return PostRecord<tagTNewMemberBulletin>(p, kNotifyMemberBulletin, WM_HJ_MEMBER_BULLETIN);
}

int CHJTranHandler::onRiskNotify(CBroadcastPacket& p)
{
    return PostRecord<tagTRiskNotity>(p, kNotifyRiskNotify, WM_HJ_RISK_NOTIFY);
}

int CHJTranHandler::onSysInit(CBroadcastPacket& p)
{
    tagSysInit rec;
    rec.UnpackPairs(p);
    // The old exchange date is stored before the trade caches are cleared under the lock; the
    // windows are told afterwards by a post with WPARAM 0.
    hjSessionInfo.SetLastExchDate(rec.old_exch_date);
    {
        std::lock_guard<std::mutex> g(m_cacheLock);
        ClearTradeCachesLocked();
    }
    Post(kNotifySysInit, WM_HJ_SYS_INIT, 0);
    return 0;
}

int CHJTranHandler::onSysStatChange(CBroadcastPacket& p)
{
    tagSysStat rec;
    rec.UnpackPairs(p);
    hjSessionInfo.SetSysState(rec.m_sys_stat, rec.exch_date);
    Post(kNotifySysStat, WM_HJ_SYS_STAT, 0);
    return 0;
}

int CHJTranHandler::onCustRiskDegreeChange(CBroadcastPacket& p)
{
    tagCustRiskDegreeChange rec;
    rec.UnpackPairs(p);
    // Sent, not posted: rec lives on this stack frame, and a send keeps it alive while the windows
    // handle it.
    Send(kNotifyRiskDegreeChange, WM_HJ_RISK_DEGREE_CHANGE, reinterpret_cast<std::uintptr_t>(&rec));
    return 0;
}

// Returns 0 without reading the packet; the table binds seven broadcast names to it.
int CHJTranHandler::IgnoreBroadcast(CBroadcastPacket&)
{
    return 0;
}

// Each macro defines one named handler. HJ_MATCH passes isMatch true, so the record is filled by
// ReadMatch; HJ_ORDER passes false, so it is filled by UnpackPairs.
#define HJ_MATCH(name, Rec, cache, id, msg) \
    int CHJTranHandler::name(CBroadcastPacket& p) { return OnOrderOrMatch<Rec>(p, &CHJTranHandler::cache, id, msg, true); }
#define HJ_ORDER(name, Rec, cache, id, msg) \
    int CHJTranHandler::name(CBroadcastPacket& p) { return OnOrderOrMatch<Rec>(p, &CHJTranHandler::cache, id, msg, false); }
// The cancellation handlers differ only in notify id: all of them share m_cancelledOrders and
// WM_HJ_ORDER_CANCEL.
#define HJ_CANCEL(name, id) \
    int CHJTranHandler::name(CBroadcastPacket& p) { return OnCancel(p, id); }

// The Rtn, Rsp and Req handlers of one order kind share one cache and one message and differ only
// by notify id; for example, all three spot handlers append to m_spotOrders and send
// WM_HJ_SPOT_ORDER.
HJ_MATCH(onRecvRtnSpotMatch, tagSpotMatch, m_spotMatches, kNotifySpotMatch, WM_HJ_SPOT_MATCH)
HJ_MATCH(onRecvRtnForwardMatch, tagForwardMatch, m_forwardMatches, kNotifyForwardMatch, WM_HJ_FORWARD_MATCH)
HJ_MATCH(onRecvRtnDeferMatch, tagDeferMatch, m_deferMatches, kNotifyDeferMatch, WM_HJ_DEFER_MATCH)
HJ_MATCH(onRecvRtnDeferDeliveryAppMatch, tagDeferDeliveryAppMatch, m_deferDeliveryAppMatches,
         kNotifyDeferDeliveryAppMatch, WM_HJ_DEFER_DELIVERY_APP_MATCH)

HJ_ORDER(onRecvRtnSpotOrder, tagSpotOrder, m_spotOrders, kNotifySpotOrderRtn, WM_HJ_SPOT_ORDER)
HJ_ORDER(onRecvRspSpotOrder, tagSpotOrder, m_spotOrders, kNotifySpotOrderRsp, WM_HJ_SPOT_ORDER)
HJ_ORDER(ReqSpotOrder, tagSpotOrder, m_spotOrders, kNotifyReqSpotOrder, WM_HJ_SPOT_ORDER)
HJ_ORDER(onRecvRspForwardOrder, tagForwardOrder, m_forwardOrders, kNotifyForwardOrderRsp, WM_HJ_FORWARD_ORDER)
HJ_ORDER(onRecvRtnForwardOrder, tagForwardOrder, m_forwardOrders, kNotifyForwardOrderRtn, WM_HJ_FORWARD_ORDER)
HJ_ORDER(ReqForwardOrder, tagForwardOrder, m_forwardOrders, kNotifyReqForwardOrder, WM_HJ_FORWARD_ORDER)
HJ_ORDER(onRecvRtnDeferOrder, tagDeferOrder, m_deferOrders, kNotifyDeferOrderRtn, WM_HJ_DEFER_ORDER)
HJ_ORDER(onRecvRspDeferOrder, tagDeferOrder, m_deferOrders, kNotifyDeferOrderRsp, WM_HJ_DEFER_ORDER)
HJ_ORDER(ReqDeferOrder, tagDeferOrder, m_deferOrders, kNotifyReqDeferOrder, WM_HJ_DEFER_ORDER)
HJ_ORDER(onRecvRtnDeferDeliveryAppOrder, tagDeferDeliveryAppOrder, m_deferDeliveryAppOrders,
         kNotifyDeferDeliveryAppOrderRtn, WM_HJ_DEFER_DELIVERY_APP_ORDER)
HJ_ORDER(onRecvRspDeferDeliveryAppOrder, tagDeferDeliveryAppOrder, m_deferDeliveryAppOrders,
         kNotifyDeferDeliveryAppOrderRsp, WM_HJ_DEFER_DELIVERY_APP_ORDER)
HJ_ORDER(ReqDeferDeliveryAppOrder, tagDeferDeliveryAppOrder, m_deferDeliveryAppOrders,
         kNotifyReqDeferDeliveryAppOrder, WM_HJ_DEFER_DELIVERY_APP_ORDER)
HJ_ORDER(onRecvRtnMiddleAppOrder, tagMiddleAppOrder, m_middleAppOrders, kNotifyMiddleAppOrderRtn,
         WM_HJ_MIDDLE_APP_ORDER)
HJ_ORDER(onRecvRspMiddleAppOrder, tagMiddleAppOrder, m_middleAppOrders, kNotifyMiddleAppOrderRsp,
         WM_HJ_MIDDLE_APP_ORDER)
HJ_ORDER(ReqMiddleAppOrder, tagMiddleAppOrder, m_middleAppOrders, kNotifyReqMiddleAppOrder, WM_HJ_MIDDLE_APP_ORDER)

HJ_CANCEL(onRecvRtnSpotOrderCancel, kNotifySpotOrderCancelRtn)
HJ_CANCEL(onRecvRspSpotOrderCancel, kNotifySpotOrderCancelRsp)
HJ_CANCEL(onRecvRtnForwardOrderCancel, kNotifyForwardOrderCancelRtn)
HJ_CANCEL(onRecvRspForwardOrderCancel, kNotifyForwardOrderCancelRsp)
HJ_CANCEL(onRecvRtnDeferOrderCancel, kNotifyDeferOrderCancelRtn)
HJ_CANCEL(onRecvRspDeferOrderCancel, kNotifyDeferOrderCancelRsp)
HJ_CANCEL(onRecvRtnDeferDeliveryAppOrderCancel, kNotifyDeferDeliveryAppOrderCancelRtn)
HJ_CANCEL(onRecvRspDeferDeliveryAppOrderCancel, kNotifyDeferDeliveryAppOrderCancelRsp)
HJ_CANCEL(onRecvRtnMiddleAppOrderCancel, kNotifyMiddleAppOrderCancelRtn)
HJ_CANCEL(onRecvRspMiddleAppOrderCancel, kNotifyMiddleAppOrderCancelRsp)

int CHJTranHandler::onRecvSpotQuotation(CBroadcastPacket& p)
{
    // The spot, forward and deferred handlers all update the same m_quotations entry, found by
    // instID, and differ only in which windows are told.
    return OnQuotation(p, kNotifySpotQuotation);
}

int CHJTranHandler::onRecvForwardQuotation(CBroadcastPacket& p)
{
    return OnQuotation(p, kNotifyForwardQuotation);
}

int CHJTranHandler::onRecvDeferQuotation(CBroadcastPacket& p)
{
    return OnQuotation(p, kNotifyDeferQuotation);
}

// All three trade kinds update m_instStates through UpdateInstState and send WM_HJ_INST_STATE
// under their own notify id.
int CHJTranHandler::onRecvRtnSpotInstStateUpdate(CBroadcastPacket& p)
{
    return UpdateInstState(p, kNotifySpotInstState);
}

int CHJTranHandler::onRecvRtnForwardInstStateUpdate(CBroadcastPacket& p)
{
    return UpdateInstState(p, kNotifyForwardInstState);
}

int CHJTranHandler::onRecvRtnDeferInstStateUpdate(CBroadcastPacket& p)
{
    return UpdateInstState(p, kNotifyDeferInstState);
}

} // namespace HJTranHandler
