// HJTranHandler::CHJTranHandler: the gold transaction handler -- the one
// object through which the gold business talks to the gold front end.
//
// As a transaction handler (CTranHandler) it owns the 46 gold command-key
// routes (Init) and 49 notify lists (ids 0-48, HJMessages.h).  As the
// broadcast receiver (CPacketReceiver) it dispatches every broadcast of the
// long connection by its api name (OnRecvPacket, HJBroadcastDispatch.cpp)
// and keeps the caches that broadcasts update next to the base tables that
// the gold login loads (Login, HJLogin.cpp).
//
// Routes (Init, in this order): "2022" B2C, "3069" B4C, "6001" "6002" B3C...
// see kRoutes in CHJTranHandler.cpp: B2C 34 keys, B3C "6001" "6002", B4C
// "3069" "3099" "3064", B6C "E010"-"E014" and "E009", B1C "8006".  "8030" has
// no route: its request call gives -2.
//
// Caches, all in arrival order (entries are appended, changed in place or
// removed all at once, never reordered):
//   quotations, instrument states   entries made by the quotation board
//                                   (AddQuotation, AddInstState); broadcasts
//                                   change existing entries only
//   deferred-delivery quotations    one entry per instID, made by broadcasts
//   products, varieties, 19 code    the gold login (LoadProducts ...)
//   tables
//   matches (4), orders (5),        broadcasts append; the new trading day
//   cancelled order numbers         empties them
// The gold login empties every cache first (ClearCaches).
//
// Lock design: one mutex guards every cache.  The broadcast thread changes
// caches under it; the user-interface thread reads through accessors that
// copy out one entry (by index or by code) or a whole list under it, and an
// index outside the list is refused (false).  No window message is sent or
// posted while the lock is held, and decoding work (Base64, items, record
// unpacking) happens outside it.  The logged-in flag and the forced-logout
// mark are atomics.
//
// Threading: Init, Login, Logout, OpenQuotationChannel, requests and reads on
// the user-interface thread; OnRecvPacket and its handlers on the broadcast
// connection's thread; every accessor on any thread.
#pragma once

#include "CPacketReceiver.h"
#include "GoldBroadcastRecords.h"
#include "GoldCacheTypes.h"
#include "HJMessages.h"
#include "TranHandler.h"

#include <atomic>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

class CBroadcastPacket;

namespace HJTranHandler {

class CHJTranHandler : public CTranHandler, public CommHandler::CPacketReceiver {
public:
    CHJTranHandler();
    ~CHJTranHandler() override;

    // CTranHandler
    void Init(CommHandler::CCommHandler* commHandler) override;
    void InitNotifyLists() override;
    // CPacketReceiver: the broadcast dispatch.
    int OnRecvPacket(CPacket& packet) override;

    // Gold login and logout (HJLogin.cpp).
    bool Login();
    bool Logout();
    int OpenQuotationChannel();
    bool IsLoggedIn() const { return m_loggedIn.load(); }

    // The command keys of the routes, in insertion order.
    static std::vector<std::string> RouteKeys();

    // ---- caches: lookups ----
    int FindQuotation(const std::string& instID) const;
    int FindInstState(const std::string& instID) const;

    // ---- quotations ----
    int QuotationCount() const;
    bool GetQuotation(int index, tagQuotation& out) const;
    bool GetQuotation(const std::string& instID, tagQuotation& out) const;
    std::vector<tagQuotation> GetQuotations() const;
    // Appends an entry (the quotation board); its index.
    int AddQuotation(const tagQuotation& quotation);
    // Applies a quotation broadcast (plain or packed) to its entry: the
    // entry's index, or -1 when the contract has no entry or a plain
    // broadcast carries 2 keys or fewer.
    int UpdateQuotation(CBroadcastPacket& packet);
    // Applies the packed form of a broadcast to a quotation (no cache).
    int TranslateZipPacket(const CPairPacket& packet, tagQuotation& quotation) const;

    // ---- instrument states {instID, tradeState} ----
    int InstStateCount() const;
    bool GetInstState(int index, StringPair& out) const;
    std::vector<StringPair> GetInstStates() const;
    int AddInstState(const std::string& instID, const std::string& tradeState);
    int UpdateInstState(CBroadcastPacket& packet, int notifyId);

    // ---- deferred-delivery quotations ----
    int DeferDeliveryQuotationCount() const;
    bool GetDeferDeliveryQuotation(int index, tagDeferDeliveryQuotation& out) const;
    std::vector<tagDeferDeliveryQuotation> GetDeferDeliveryQuotations() const;

    // ---- base tables ----
    std::vector<ProdInfo> GetProducts() const;
    bool FindProduct(const std::string& prodCode, ProdInfo& out) const;
    std::vector<VarietyInfo> GetVarieties() const;
    std::vector<CodeItem> GetCodeTable(ECodeType type) const;
    void LoadProducts(const std::vector<ProdInfo>& products);
    void LoadVarieties(const std::vector<VarietyInfo>& varieties);
    // Adds rows to their code tables (exch_code "4061" and unknown types are
    // dropped); clearFirst empties all 19 tables before.
    void LoadCodeItems(const std::vector<CodeItem>& rows, bool clearFirst);

    // ---- matches, orders, cancellations of the day ----
    std::vector<tagSpotMatch> GetSpotMatches() const;
    std::vector<tagForwardMatch> GetForwardMatches() const;
    std::vector<tagDeferMatch> GetDeferMatches() const;
    std::vector<tagDeferDeliveryAppMatch> GetDeferDeliveryAppMatches() const;
    std::vector<tagSpotOrder> GetSpotOrders() const;
    std::vector<tagForwardOrder> GetForwardOrders() const;
    std::vector<tagDeferOrder> GetDeferOrders() const;
    std::vector<tagDeferDeliveryAppOrder> GetDeferDeliveryAppOrders() const;
    std::vector<tagMiddleAppOrder> GetMiddleAppOrders() const;
    std::vector<std::string> GetCancelledOrders() const;

    // Empties every cache (the gold login's first step).
    void ClearCaches();

    // Whether a forced logout has been signalled in this run.
    bool ForcedLogoutSignalled() const { return m_forcedLogout.load(); }

    // Broadcast handlers, named after their api names (HJBroadcastDispatch.cpp).
    int onForceLogout(CBroadcastPacket& p);
    int onNewBourseBulletin(CBroadcastPacket& p);
    int onNewMemberBulletin(CBroadcastPacket& p);
    int onRiskNotify(CBroadcastPacket& p);
    int onSysInit(CBroadcastPacket& p);
    int onSysStatChange(CBroadcastPacket& p);
    int onCustRiskDegreeChange(CBroadcastPacket& p);
    int onRecvRtnSpotMatch(CBroadcastPacket& p);
    int onRecvRtnForwardMatch(CBroadcastPacket& p);
    int onRecvRtnDeferMatch(CBroadcastPacket& p);
    int onRecvRtnDeferDeliveryAppMatch(CBroadcastPacket& p);
    int onRecvSpotQuotation(CBroadcastPacket& p);
    int onRecvForwardQuotation(CBroadcastPacket& p);
    int onRecvDeferQuotation(CBroadcastPacket& p);
    int onRecvRtnSpotInstStateUpdate(CBroadcastPacket& p);
    int onRecvRtnForwardInstStateUpdate(CBroadcastPacket& p);
    int onRecvRtnDeferInstStateUpdate(CBroadcastPacket& p);
    int onRecvDeferDeliveryQuotation(CBroadcastPacket& p);
    int onRecvRtnSpotOrder(CBroadcastPacket& p);
    int onRecvRspSpotOrder(CBroadcastPacket& p);
    int onRecvRspForwardOrder(CBroadcastPacket& p);
    int onRecvRtnForwardOrder(CBroadcastPacket& p);
    int onRecvRtnDeferOrder(CBroadcastPacket& p);
    int onRecvRspDeferOrder(CBroadcastPacket& p);
    int onRecvRtnDeferDeliveryAppOrder(CBroadcastPacket& p);
    int onRecvRspDeferDeliveryAppOrder(CBroadcastPacket& p);
    int onRecvRtnMiddleAppOrder(CBroadcastPacket& p);
    int onRecvRspMiddleAppOrder(CBroadcastPacket& p);
    int onRecvRtnSpotOrderCancel(CBroadcastPacket& p);
    int onRecvRspSpotOrderCancel(CBroadcastPacket& p);
    int onRecvRtnForwardOrderCancel(CBroadcastPacket& p);
    int onRecvRspForwardOrderCancel(CBroadcastPacket& p);
    int onRecvRtnDeferOrderCancel(CBroadcastPacket& p);
    int onRecvRspDeferOrderCancel(CBroadcastPacket& p);
    int onRecvRtnDeferDeliveryAppOrderCancel(CBroadcastPacket& p);
    int onRecvRspDeferDeliveryAppOrderCancel(CBroadcastPacket& p);
    int onRecvRtnMiddleAppOrderCancel(CBroadcastPacket& p);
    int onRecvRspMiddleAppOrderCancel(CBroadcastPacket& p);
    int ReqSpotOrder(CBroadcastPacket& p);
    int ReqForwardOrder(CBroadcastPacket& p);
    int ReqDeferOrder(CBroadcastPacket& p);
    int ReqDeferDeliveryAppOrder(CBroadcastPacket& p);
    int ReqMiddleAppOrder(CBroadcastPacket& p);
    // The seven names that carry nothing the client uses.
    int IgnoreBroadcast(CBroadcastPacket& p);

    // The dispatch table: api names in table order (50).
    static std::vector<std::string> DispatchNames();

private:
    // Empties the order, match and cancellation caches; the caller holds
    // m_cacheLock (a new trading day and the gold login).
    void ClearTradeCachesLocked();

    template <class Rec>
    int OnOrderOrMatch(CBroadcastPacket& p, std::vector<Rec> CHJTranHandler::* cache, int notifyId,
                       unsigned int message, bool isMatch);
    int OnCancel(CBroadcastPacket& p, int notifyId);
    int OnQuotation(CBroadcastPacket& p, int notifyId);
    template <class Rec>
    int PostRecord(CBroadcastPacket& p, int notifyId, unsigned int message);
    void Send(int notifyId, unsigned int message, std::uintptr_t wParam) const;
    void Post(int notifyId, unsigned int message, std::uintptr_t wParam) const;
    int FindQuotationLocked(const std::string& instID) const;
    int FindInstStateLocked(const std::string& instID) const;
    void LoadCodeItemsLocked(const std::vector<CodeItem>& rows, bool clearFirst);

    // HJLogin.cpp
    void LoadBaseTables(bool& downloaded);
    bool DownloadProducts();
    bool DownloadVarieties();
    bool DownloadCodeTables();
    bool DownloadTableText(const std::string& key, const std::string& iniKey);

    std::atomic<bool> m_loggedIn{false};
    std::atomic<bool> m_forcedLogout{false};

    mutable std::mutex m_cacheLock;   // every member below
    std::vector<tagQuotation> m_quotations;
    std::unordered_map<std::string, int> m_quotationIndex;   // instID -> its first entry
    std::vector<tagDeferDeliveryQuotation> m_deferDeliveryQuotations;
    std::vector<ProdInfo> m_products;
    std::vector<VarietyInfo> m_varieties;
    std::vector<CodeItem> m_codeTables[kCodeTypeCount];
    std::vector<tagSpotMatch> m_spotMatches;
    std::vector<tagForwardMatch> m_forwardMatches;
    std::vector<tagDeferMatch> m_deferMatches;
    std::vector<tagDeferDeliveryAppMatch> m_deferDeliveryAppMatches;
    std::vector<tagSpotOrder> m_spotOrders;
    std::vector<tagForwardOrder> m_forwardOrders;
    std::vector<tagDeferOrder> m_deferOrders;
    std::vector<tagDeferDeliveryAppOrder> m_deferDeliveryAppOrders;
    std::vector<tagMiddleAppOrder> m_middleAppOrders;
    std::vector<std::string> m_cancelledOrders;
    std::vector<StringPair> m_instStates;
};

} // namespace HJTranHandler

// The program's one gold handler.
extern HJTranHandler::CHJTranHandler theHJTranHandler;
