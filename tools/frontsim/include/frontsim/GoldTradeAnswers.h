// GoldTradeAnswers: the gold trading side of the front end on the short
// routes -- the customer's funds, storage and positions "1020", the fares
// "2040", the orders "4011" to "4048" and the cancellation "4061" -- with
// the order and match returns they cause on the broadcast connection.
//
// Data (demo.ini, sections named gold.trade.*; rows under 1, 2, ... with
// columns separated by "|", like the other gold sections):
//   [gold.trade.customer]  key=value: the plain keys of the "1020" answer
//   [gold.trade.storage]   s_variety_id|s_curr_amt|s_can_use_amt|
//                          s_can_get_amt|s_day_deposit|s_day_draw|
//                          s_entr_sell_amt|s_app_froz_amt|s_unit_cost
//   [gold.trade.forward]   t5_prod_code|t5_long_amt|t5_short_amt|
//                          t5_can_use_long|t5_can_use_short|
//                          t5_day_open_long|t5_day_open_short
//   [gold.trade.deferred]  td_prod_code|long|short|can_use_long|
//                          can_use_short|day_open_long|day_open_short|
//                          long_open_avg_price|long_margin|last_settle_price
//   [gold.trade.fares.b] / [gold.trade.fares.m]  fare rows of seven
//                          columns (contract, -, fee code, -, mode, -, value)
//   [gold.trade.prices]    key=value: contract = live price
//   [gold.trade.orders]    the day's open orders: contract|exch code|price|
//                          amount (pushed by PushDayTrades)
//   [gold.trade.matches]   the day's matches: contract|exch code|price|volume
//
// Orders: every "40xx" request is recorded (Orders()); refused with
// RefuseOrders(code, msg), else answered "00000000" with a new local order
// number ("2026" + four digits + "01") and the client's serial number; then,
// on the broadcast connection, the order return (status "o", all
// remaining), and unless SetAutoMatch(false) the match of all lots and the
// final return (status "m", 0 remaining); the funds available of the
// customer answer go down by price x amount for buys.  The match price
// (MatchPrice) is the order's limit price, or the current quotation when
// that is better for the customer (lower for a buy, higher for a sell) or
// the order names no price.  The current quotation is the quotation
// source's (SetQuotationSource: the broadcaster's board), else the price of
// [gold.trade.prices] or SetLivePrice.
// Cancellation: "4061" of an open order answers "00000000" and pushes the
// cancel return; an unknown number is refused ("HJ004061", "报单不存在");
// FailCancelAt(n) makes the n-th cancel from now not answer at all (the
// connection closes).
//
// Return knobs: SetReturnMode(Immediate | Held | Reversed): held returns
// wait for ReleaseReturns, which pushes them in order or, Reversed, last
// first; SetDuplicateMatches(true) pushes every match twice.
// Customer knobs: RefuseCustomer(code, msg), FailCustomer(true) (the
// connection closes), the same for fares (RefuseFares, FailFares).
// Reset returns to the data as loaded.
//
// Threading: every operation is safe on any thread.
#pragma once

#include "CBroadcastPacket.h"
#include "frontsim/BroadcastServer.h"
#include "frontsim/HandlerTable.h"

#include <functional>
#include <map>
#include <optional>
#include <mutex>
#include <string>
#include <vector>

namespace frontsim {

class DemoData;

class GoldTradeAnswers {
public:
    enum class EReturnMode { Immediate, Held, Reversed };

    struct Order {
        std::string key;
        std::map<std::string, std::string> fields;   // every request parameter as text
        std::string localOrderNo;
        std::string orderNo;
        bool open = false;
    };

    explicit GoldTradeAnswers(BroadcastServer& server);

    bool Load(const std::string& path);
    bool Load(const DemoData& data);
    void Install(HandlerTable& handlers);
    void Reset();

    void RefuseOrders(const std::string& code, const std::string& msg);
    void FailCancelAt(int n);
    void RefuseCustomer(const std::string& code, const std::string& msg);
    void FailCustomer(bool fail);
    void RefuseFares(const std::string& code, const std::string& msg);
    void FailFares(bool fail);
    void SetAutoMatch(bool on);
    void SetReturnMode(EReturnMode mode);
    void SetDuplicateMatches(bool on);
    void SetLivePrice(const std::string& contract, double price);
    using QuotationSource = std::function<std::optional<double>(const std::string& contract)>;
    void SetQuotationSource(QuotationSource source);
    // The price an order of side bs ("b" or "s") and limit price (0 or less:
    // none) matches at while the contract is quoted at `quotation`.
    static double MatchPrice(const std::string& bs, double limit, double quotation);
    int ReleaseReturns();
    // The day's orders and matches of the data set as returns.
    int PushDayTrades();

    std::vector<Order> Orders() const;
    int CancelRequests() const;
    std::vector<std::string> CancelledNumbers() const;
    std::string CustomerValue(const std::string& key) const;

private:
    struct Data {
        std::map<std::string, std::string> customer;
        std::vector<std::vector<std::string>> storage, forward, deferred, faresB, faresM, orders, matches;
        std::map<std::string, double> prices;
    };

    void Customer(ShortAnswer& a);
    void Fares(ShortAnswer& a);
    void PlaceOrder(const std::string& key, const ShortRequest& req, ShortAnswer& a);
    void CancelOrder(const ShortRequest& req, ShortAnswer& a);
    void Emit(std::vector<CBroadcastPacket>& out, CBroadcastPacket p);
    void Flush(std::vector<CBroadcastPacket>& out);

    BroadcastServer& m_server;
    mutable std::mutex m_lock;   // everything below
    Data m_loaded;
    Data m_data;
    std::vector<Order> m_orders;
    std::vector<std::string> m_cancelled;
    std::vector<CBroadcastPacket> m_held;
    std::string m_refuseOrderCode, m_refuseOrderMsg;
    std::string m_refuseCustomerCode, m_refuseCustomerMsg;
    std::string m_refuseFaresCode, m_refuseFaresMsg;
    bool m_failCustomer = false;
    bool m_failFares = false;
    bool m_autoMatch = true;
    bool m_duplicateMatches = false;
    EReturnMode m_mode = EReturnMode::Immediate;
    int m_failCancelAt = 0;
    int m_cancels = 0;
    int m_sequence = 0;
    int m_matchSequence = 0;
    QuotationSource m_quotations;
};

} // namespace frontsim
