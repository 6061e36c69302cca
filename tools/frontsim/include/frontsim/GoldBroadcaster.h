// GoldBroadcaster: the gold broadcasts of the front end, pushed to every
// logged-in broadcast connection.
//
// Quotations: one per demo contract and Step, a seeded random walk of the
// last price (ticks of 0.01) with five bid and five ask levels around it;
// every other step a contract's quotation goes out packed ("sZipBuff": items
// of a field number and a big-endian value, Base64 with a line break every
// 76 characters) instead of plain (the 42 keys), unless the price is below
// the previous settlement (the packed form has no sign for the change).  The
// api name follows the contract's market: "onRecvSpotQuotation" (00),
// "onRecvForwardQuotation" (01), "onRecvDeferQuotation" (02).
//
// Single broadcasts: InstState, DeferDeliveryQuotation, Order / Match /
// Cancel returns (by api name), Bulletin, MemberBulletin, RiskNotify,
// RiskDegree, SysStat, SysInit and ForceLogout(login_seq_no).  Each returns
// the number of connections written to.
//
// Fault knobs: SetCutZipped (the packed buffer loses its last byte),
// SetUnknownFields (packed items with field numbers 41-63 and plain keys
// nobody reads), SetUnknownApi (every quotation goes out under an api name
// that no handler knows).
//
// Quotations start at the contract's price of [gold.trade.prices] (the
// middle of its price limits when it has none); LastPrice gives the current
// one, the price a market order would match at.  The day's open (0.50 below
// the starting price) and the previous settlement (1.00 below it) stay as
// they are for the day; high and low follow the walk; the change is the
// last price less the previous settlement, its rate that change in percent
// of the previous settlement to two decimals (the board's precision).
// Amounts and rates go out through ScaledText (Amounts.h): "-0.720",
// "-0.19", never "-0.00".
//
// SetAfterStep(step): run after every Step (the trading side matches the
// orders that the new quotations reach).
//
// Run(interval, clock) steps every interval on a thread of its own until
// Stop (Pacer.h; a later Run replaces the earlier one); Steps() counts the
// steps made by it.  Tests call Step or drive Run with a manual clock.
// Threading: Step and the single broadcasts may be called from any thread;
// the walk's state is guarded.
#pragma once

#include "CBroadcastPacket.h"
#include "frontsim/BroadcastServer.h"
#include "frontsim/GoldDemoData.h"
#include "frontsim/Pacer.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace frontsim {

class GoldBroadcaster {
public:
    GoldBroadcaster(BroadcastServer& server, const GoldDemoData& data, std::uint32_t seed = 20261214);
    GoldBroadcaster(const GoldBroadcaster&) = delete;
    GoldBroadcaster& operator=(const GoldBroadcaster&) = delete;
    ~GoldBroadcaster();

    // One quotation per contract; the number of packets pushed.
    int Step();
    // The packet Step would push for contract i (advances the walk).
    CBroadcastPacket NextQuotation(std::size_t contract, bool zipped);
    std::size_t ContractCount() const { return m_contracts.size(); }
    const std::string& ContractCode(std::size_t i) const { return m_contracts[i].code; }
    // One plain quotation of the contract at this last price, out of the
    // walk's turn (the walk goes on from it); the connections written to, 0
    // for a contract not quoted.
    int Quote(const std::string& contract, double last);
    // The contract's last price now; empty for a contract not quoted.
    std::optional<double> LastPrice(const std::string& contract);

    int InstState(const std::string& instID, const std::string& tradeState);
    int DeferDeliveryQuotation(const std::string& instID, int bidLot, int askLot, int midBidLot, int midAskLot);
    int Order(const std::string& api, const std::string& orderNo, const std::string& instID, double price,
              int amount);
    int Match(const std::string& api, const std::string& matchNo, const std::string& orderNo,
              const std::string& instID, double price, int volume);
    int Cancel(const std::string& api, const std::string& orderNo);
    int Bulletin(const std::string& seqNo, const std::string& title, const std::string& content);
    int MemberBulletin(const std::string& id, const std::string& title);
    int RiskNotify(const std::string& title, const std::string& content);
    int RiskDegree(const std::string& degree, const std::string& grade);
    int SysStat(const std::string& exchDate, const std::string& sysStat);
    int SysInit(const std::string& oldDate, const std::string& newDate);
    int ForceLogout(const std::string& loginSeqNo);

    void SetAfterStep(std::function<void()> step);
    void SetCutZipped(bool on) { m_cutZipped = on; }
    void SetUnknownFields(bool on) { m_unknownFields = on; }
    void SetUnknownApi(bool on) { m_unknownApi = on; }

    void Run(std::chrono::milliseconds interval, PaceClock& clock = PaceClock::Real());
    void Stop();
    unsigned Steps() const;

    // The packed items of (field, value) pairs, before Base64.
    static std::string PackItems(const std::vector<std::pair<int, std::uint64_t>>& items);

private:
    struct Contract {
        std::string code;
        std::string name;
        std::string market;
        std::int64_t last = 0;   // thousandths, like the four below
        std::int64_t open = 0;
        std::int64_t lastSettle = 0;
        std::int64_t high = 0;
        std::int64_t low = 0;
        std::uint64_t volume = 0;
        std::uint64_t sequence = 0;
        int steps = 0;
    };

    int Push(CBroadcastPacket& p);
    // The quotation of the contract's current price; under m_lock.
    CBroadcastPacket QuotationLocked(Contract& c, bool zipped);

    BroadcastServer& m_server;
    std::string m_exchDate;
    std::mutex m_lock;   // the walk
    std::mt19937 m_random;
    std::vector<Contract> m_contracts;
    std::atomic<bool> m_cutZipped{false};
    std::atomic<bool> m_unknownFields{false};
    std::atomic<bool> m_unknownApi{false};
    std::function<void()> m_afterStep;   // under m_lock

    std::unique_ptr<Pacer> m_pacer;
};

} // namespace frontsim
