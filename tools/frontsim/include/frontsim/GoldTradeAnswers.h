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
//                          amount; key customer: the user id they belong
//                          to (demo01 when missing)
//   [gold.trade.matches]   the day's matches: contract|exch code|price|volume
//                          (the same customer's)
//
// The day's book: the orders and matches of each customer and day.  The
// customer is the customer source's user id (SetCustomer: the customer who
// sent the request, else the last management login), or the data set's
// customer without one; a matched buy lowers that customer's available
// funds ("f_can_use_bal" of "1020") and no other's; the day and the times
// come from the clock (SetClock; the real one by default).  The data set's
// day trades open the data set's customer's book on the first day the book
// is read.  DayTrades() gives the current customer's orders of today, each
// in its latest state, then its matches, as the returns that a broadcast
// connection gets when it logs in (so a new login sees them); PushDayTrades
// sends them to every logged-in connection.  DayRows(query id) gives them as
// the rows of the day queries "AcctEntrFlow" (orders) and "AcctMatchFlow"
// (matches), field name to value (GoldQueryAnswers.h), and nothing for any
// other query.
//
// Orders: every "40xx" request is recorded (Orders()); refused with
// RefuseOrders(code, msg), else answered "00000000" with a new local order
// number ("2026" + four digits + "01") and the client's serial number, and
// kept in the book; then, on the broadcast connection, the order return
// (status "o", all remaining, today's date and the time now).  Unless
// SetAutoMatch(false), an order that the quotation reaches -- a buy limit at
// or above it, a sell limit at or below it, or no price -- matches at once:
// the match of all lots and the final return (status "m", 0 remaining); the
// funds available of the customer answer go down by price x amount for
// buys.  Any other order rests open until MatchResting (after each step of
// the board) finds the quotation reaching it, or it is cancelled.  An order
// matches at the quotation that reached it.  The current quotation is the
// quotation source's (SetQuotationSource: the broadcaster's board), else the
// price of [gold.trade.prices] or SetLivePrice; an order of a contract with
// neither matches at once at its limit.
// Cancellation: "4061" of an open order of the book answers "00000000",
// marks it cancelled (status "c") and pushes the cancel return; an unknown
// number is refused ("HJ004061", "报单不存在"); FailCancelAt(n) makes the
// n-th cancel from now not answer at all (the connection closes).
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
#include "frontsim/CustomerNames.h"
#include "frontsim/HandlerTable.h"
#include "frontsim/Pacer.h"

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
    int ReleaseReturns();

    void SetCustomer(CustomerSource source);
    void SetClock(PaceClock& clock);
    std::vector<CBroadcastPacket> DayTrades();
    int PushDayTrades();
    int MatchResting();
    using QueryRow = std::map<std::string, std::string>;
    std::optional<std::vector<QueryRow>> DayRows(const std::string& queryId);

    std::vector<Order> Orders() const;
    int CancelRequests() const;
    std::vector<std::string> CancelledNumbers() const;
    // A value of "1020" for the current customer (the available funds less
    // what its matched buys took).
    std::string CustomerValue(const std::string& key) const;

private:
    struct Data {
        std::map<std::string, std::string> customer;
        std::vector<std::vector<std::string>> storage, forward, deferred, faresB, faresM, orders, matches;
        std::map<std::string, double> prices;
        std::string owner;   // whose day trades the data set's are
    };
    // An order of the book: its fields, state and day.
    struct DayOrder {
        Order order;
        std::string owner, date, time;
        std::string status;   // "o" open, "m" matched, "c" cancelled
        int remain = 0;
    };
    struct DayMatch {
        std::string owner, date, time;
        std::string matchNo, orderNo, localOrderNo;
        std::map<std::string, std::string> fields;   // prod_code, bs, offset_flag, deli_flag, b_market_id, exch code
        double price = 0;
        int volume = 0;
    };

    void Customer(ShortAnswer& a);
    void Fares(ShortAnswer& a);
    void PlaceOrder(const std::string& key, const ShortRequest& req, ShortAnswer& a);
    void CancelOrder(const ShortRequest& req, ShortAnswer& a);
    void Emit(std::vector<CBroadcastPacket>& out, CBroadcastPacket p);
    void Flush(std::vector<CBroadcastPacket>& out);
    // Under the lock:
    std::string Owner() const;
    void Seed();
    std::optional<double> Quotation(const std::string& contract) const;
    void Fill(DayOrder& order, double price, std::vector<CBroadcastPacket>& out);
    void Close(const std::string& orderNo);
    void Number(Order& order);
    static CBroadcastPacket MatchReturn(const DayMatch& m);
    std::string CustomerField(const std::string& key) const;

    BroadcastServer& m_server;
    mutable std::mutex m_lock;   // everything below
    Data m_loaded;
    Data m_data;
    std::vector<Order> m_orders;
    std::vector<std::string> m_cancelled;
    std::map<std::string, double> m_spent;   // owner (user id) -> what its matched buys took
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
    CustomerSource m_customer;
    PaceClock* m_clock = &PaceClock::Real();
    std::vector<DayOrder> m_dayOrders;
    std::vector<DayMatch> m_dayMatches;
    bool m_seeded = false;
};

} // namespace frontsim
