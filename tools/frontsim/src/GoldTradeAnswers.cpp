/*
 * Simulates the trading side of a session. Customer and fare queries are answered from loaded demo
 * data. Order placement and cancellation reply at once and then broadcast order, match and cancel
 * returns through the BroadcastServer. A store of the day's orders and matches is reported per
 * customer by DayTrades and DayRows. Orders can match against a quotation source or the loaded
 * prices, either on placement or later through MatchResting. Handlers gather packets while holding
 * m_lock and push them through Flush after releasing it, and the return mode can hold packets back
 * until ReleaseReturns. Test switches set refusals, closed connections and duplicate matches.
 */
#include "frontsim/GoldTradeAnswers.h"

#include "frontsim/Amounts.h"
#include "frontsim/DemoData.h"

#include "ArrayListMsg.h"
#include "HashtableMsg.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace frontsim {

namespace {

const char* const kSuccess = "00000000";

// Every parameter an order request may carry; each is copied into the order, and is empty when
// absent.
const char* const kOrderKeys[] = {
    "oper_flag", "client_serial_no", "acct_no",   "cust_id",          "bank_no",          "b_market_id",
    "prod_code", "offset_flag",      "deli_flag", "bs",               "entr_price",       "entr_amount",
    "cov_type",  "match_type",       "src_match_no", "order_send_type", "auto_send_time_s", "auto_send_time_e",
    "auto_send_stat_s", "auto_send_stat_t", "auto_send_way", "auto_send_comp", "auto_send_price"};

// Column names of the storage, forward and deferred tables, matched by position to the loaded row
// cells.
const char* const kStorageKeys[] = {"s_variety_id", "s_curr_amt",      "s_can_use_amt",  "s_can_get_amt",
                                    "s_day_deposit", "s_day_draw",     "s_entr_sell_amt", "s_app_froz_amt",
                                    "s_unit_cost"};
const char* const kForwardKeys[] = {"t5_prod_code",     "t5_long_amt",      "t5_short_amt",     "t5_can_use_long",
                                    "t5_can_use_short", "t5_day_open_long", "t5_day_open_short"};
const char* const kDeferredKeys[] = {"td_prod_code",     "td_long_amt",           "td_short_amt",
                                     "td_can_use_long",  "td_can_use_short",      "td_day_open_long",
                                     "td_day_open_short", "td_long_open_avg_price", "td_long_margin",
                                     "td_last_settle_price"};

// Splits on every '|' and keeps empty cells: a||b gives three cells, and an empty text gives one
// empty cell.
std::vector<std::string> SplitRow(const std::string& text)
{
    std::vector<std::string> row;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = text.find('|', start);
        row.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    return row;
}

std::vector<std::vector<std::string>> Rows(const DemoData& d, const char* section)
{
    std::vector<std::vector<std::string>> rows;
    // Rows are numbered keys from 1 up to the first missing number.
    for (int i = 1; d.Has(section, std::to_string(i)); ++i)
        rows.push_back(SplitRow(d.Get(section, std::to_string(i))));
    return rows;
}

template <std::size_t N>
HashtableMsg Table(const std::vector<std::vector<std::string>>& rows, const char* const (&keys)[N])
{
    HashtableMsg t;
    for (const auto& row : rows) {
        const int r = t.AddRow();
        // Missing cells become empty strings and cells beyond the key count are ignored, so every
        // table row has exactly N columns.
        for (std::size_t i = 0; i < N; ++i)
            t.SetString(r, keys[i], i < row.size() ? row[i] : std::string());
    }
    return t;
}

ArrayListMsg List(const std::vector<std::vector<std::string>>& rows)
{
    ArrayListMsg list;
    for (const auto& row : rows) {
        ArrayListMsg r;
        for (const std::string& cell : row)
            r.AddValue(cell);
        list.AddValue(r);
    }
    return list;
}

std::string Param(const CTradePacket& p, const char* key)
{
    std::string v;
    p.GetParameterVal(key, v);
    return v;
}

std::string Money(double v)
{
    return DecimalText(v, 2);
}

// The api names of an order: {order return, match return, cancel return}.
struct Apis {
    const char* order;
    const char* match;
    const char* cancel;
    bool usesLocalId;
};

Apis ApisOf(const std::string& market, const std::string& deli)
{
    // Markets 00 and 01 choose their own APIs whatever the delivery flag. Any other market is
    // chosen by delivery flag 1, 2 or neither. Only the two delivery kinds set usesLocalId, which
    // OrderPacket follows.
    if (market == "00")
        return {"onRecvRtnSpotOrder", "onRecvRtnSpotMatch", "onRecvRtnSpotOrderCancel", false};
    if (market == "01")
        return {"onRecvRtnForwardOrder", "onRecvRtnForwardMatch", "onRecvRtnForwardOrderCancel", false};
    if (deli == "1")
        return {"onRecvRtnDeferDeliveryAppOrder", "onRecvRtnDeferDeliveryAppMatch",
                "onRecvRtnDeferDeliveryAppOrderCancel", true};
    if (deli == "2")
        return {"onRecvRtnMiddleAppOrder", "onRecvRtnDeferDeliveryAppMatch", "onRecvRtnMiddleAppOrderCancel", true};
    return {"onRecvRtnDeferOrder", "onRecvRtnDeferMatch", "onRecvRtnDeferOrderCancel", false};
}

// Market, buy/sell, offset and delivery flag of an exchange code.
void FieldsOfCode(const std::string& code, std::string& market, std::string& bs, std::string& offset,
                  std::string& deli)
{
    // The third character picks the market and the last character the side. For example, 4011 is
    // market 00, buy; 4042 is market 02, sell; 4045 is market 02, buy, with delivery flag 1. A
    // code shorter than three characters falls into market 02, and an empty code counts as a buy.
    market = code.size() >= 3 && code[2] == '1' ? "00" : code.size() >= 3 && code[2] == '2' ? "01" : "02";
    const char last = code.empty() ? '1' : code.back();
    bs = (last == '1' || last == '4' || last == '5' || last == '7') ? "b" : "s";
    offset = (code == "4043" || code == "4044") ? "1" : "0";
    deli = (code == "4045" || code == "4046") ? "1" : (code == "4047" || code == "4048") ? "2" : "";
}

CBroadcastPacket OrderPacket(const Apis& apis, const GoldTradeAnswers::Order& o, const std::string& date,
                             const std::string& time, const std::string& status, int remain)
{
    CBroadcastPacket p(apis.order);
    const auto field = [&](const char* k) {
        auto it = o.fields.find(k);
        return it == o.fields.end() ? std::string() : it->second;
    };
    p.AddParameter("orderNo", o.orderNo);
    p.AddParameter("instID", field("prod_code"));
    p.AddParameter("buyOrSell", field("bs"));
    p.AddParameter("offSetFlag", field("offset_flag"));
    p.AddParameter("applyDate", date);
    p.AddParameter("applyTime", time);
    p.AddParameter("price", DecimalText(std::atof(field("entr_price").c_str()), 2));
    const int amount = std::atoi(field("entr_amount").c_str());
    p.AddParameter("amount", amount);
    p.AddParameter("remainAmount", remain);
    p.AddParameter("status", status);
    // The delivery APIs name the local number field differently.
    p.AddParameter(apis.usesLocalId ? "localOrderID" : "localOrderNo", o.localOrderNo);
    // Status m reads as fully matched, c as cancelled, and anything else as entered.
    p.AddParameter("RspMsg", std::string(status == "m" ? "完全成交" : status == "c" ? "已撤单" : "已报入"));
    return p;
}

// Whether the quotation reaches an order: a buy limit at or above it, a
// sell limit at or below it, or no limit.
bool Reaches(const std::string& bs, double limit, double quotation)
{
    // A limit of zero or less is a market order and always reaches. A buy at 400 reaches a
    // quotation of 399; a sell at 400 does not.
    if (limit <= 0)
        return true;
    return bs == "s" ? limit <= quotation : limit >= quotation;
}

std::string Price(double v)
{
    return DecimalText(v, 2);
}

} // namespace

GoldTradeAnswers::GoldTradeAnswers(BroadcastServer& server) : m_server(server) {}

bool GoldTradeAnswers::Load(const std::string& path)
{
    DemoData data;
    return data.Load(path) == 0 && Load(data);
}

bool GoldTradeAnswers::Load(const DemoData& d)
{
    // The data is built without the lock and then stored twice: m_loaded as the baseline for
    // Reset, and m_data as the live copy that SetLivePrice changes.
    Data data;
    for (const std::string& k : d.Keys("gold.trade.customer"))
        data.customer[k] = d.Get("gold.trade.customer", k);
    data.storage = Rows(d, "gold.trade.storage");
    data.forward = Rows(d, "gold.trade.forward");
    data.deferred = Rows(d, "gold.trade.deferred");
    data.faresB = Rows(d, "gold.trade.fares.b");
    data.faresM = Rows(d, "gold.trade.fares.m");
    data.orders = Rows(d, "gold.trade.orders");
    data.matches = Rows(d, "gold.trade.matches");
    for (const std::string& k : d.Keys("gold.trade.prices"))
        data.prices[k] = std::atof(d.Get("gold.trade.prices", k).c_str());
    // The owner of the seeded orders and matches comes from the orders section, with demo01 passed
    // as the fallback.
    data.owner = d.Get("gold.trade.orders", "customer", "demo01");
    std::lock_guard<std::mutex> g(m_lock);
    m_loaded = data;
    m_data = std::move(data);
    m_dayOrders.clear();
    m_dayMatches.clear();
    // Clearing the day store and the seeded flag makes the next request seed from the new data.
    m_seeded = false;
    // Loading counts as failed when the customer section is empty, though the data is still
    // installed.
    return !m_loaded.customer.empty();
}

void GoldTradeAnswers::Install(HandlerTable& handlers)
{
    handlers.SetBusiness("1020", [this](const ShortRequest&, ShortAnswer& a) { Customer(a); });
    handlers.SetBusiness("2040", [this](const ShortRequest&, ShortAnswer& a) { Fares(a); });
    // Each order code gets its own handler, bound to its key so the order records which code
    // placed it.
    for (const char* key : {"4011", "4012", "4021", "4022", "4041", "4042", "4043", "4044", "4045", "4046", "4047",
                            "4048"}) {
        const std::string k = key;
        handlers.SetBusiness(k, [this, k](const ShortRequest& r, ShortAnswer& a) { PlaceOrder(k, r, a); });
    }
    handlers.SetBusiness("4061", [this](const ShortRequest& r, ShortAnswer& a) { CancelOrder(r, a); });
}

void GoldTradeAnswers::Reset()
{
    std::lock_guard<std::mutex> g(m_lock);
    // Reset sets the switches back to auto-matching on and immediate returns. It drops held
    // packets, live prices, spending and the day store. The order and match number counters keep
    // counting.
    m_data = m_loaded;
    m_orders.clear();
    m_cancelled.clear();
    m_held.clear();
    m_refuseOrderCode.clear();
    m_refuseOrderMsg.clear();
    m_refuseCustomerCode.clear();
    m_refuseCustomerMsg.clear();
    m_refuseFaresCode.clear();
    m_refuseFaresMsg.clear();
    m_failCustomer = m_failFares = false;
    m_autoMatch = true;
    m_duplicateMatches = false;
    m_mode = EReturnMode::Immediate;
    m_failCancelAt = 0;
    m_cancels = 0;
    m_dayOrders.clear();
    m_dayMatches.clear();
    m_spent.clear();
    m_seeded = false;
}

void GoldTradeAnswers::SetCustomer(CustomerSource source)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_customer = std::move(source);
}

void GoldTradeAnswers::SetClock(PaceClock& clock)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_clock = &clock;
}

void GoldTradeAnswers::RefuseOrders(const std::string& code, const std::string& msg)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_refuseOrderCode = code;
    m_refuseOrderMsg = msg;
}

void GoldTradeAnswers::FailCancelAt(int n)
{
    std::lock_guard<std::mutex> g(m_lock);
    // The limit is relative to the cancels already counted. With 3 so far, n = 2 fails the fifth
    // cancel request; n of 0 or less turns the limit off.
    m_failCancelAt = n > 0 ? m_cancels + n : 0;
}

void GoldTradeAnswers::RefuseCustomer(const std::string& code, const std::string& msg)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_refuseCustomerCode = code;
    m_refuseCustomerMsg = msg;
}

void GoldTradeAnswers::FailCustomer(bool fail)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_failCustomer = fail;
}

void GoldTradeAnswers::RefuseFares(const std::string& code, const std::string& msg)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_refuseFaresCode = code;
    m_refuseFaresMsg = msg;
}

void GoldTradeAnswers::FailFares(bool fail)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_failFares = fail;
}

void GoldTradeAnswers::SetAutoMatch(bool on)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_autoMatch = on;
}

void GoldTradeAnswers::SetReturnMode(EReturnMode mode)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_mode = mode;
}

void GoldTradeAnswers::SetDuplicateMatches(bool on)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_duplicateMatches = on;
}

void GoldTradeAnswers::SetQuotationSource(QuotationSource source)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_quotations = std::move(source);
}

void GoldTradeAnswers::SetLivePrice(const std::string& contract, double price)
{
    std::lock_guard<std::mutex> g(m_lock);
    // Changes the live copy only, so Reset or Load drops it.
    m_data.prices[contract] = price;
}

std::vector<GoldTradeAnswers::Order> GoldTradeAnswers::Orders() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_orders;
}

int GoldTradeAnswers::CancelRequests() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_cancels;
}

std::vector<std::string> GoldTradeAnswers::CancelledNumbers() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_cancelled;
}

// A value of the customer answer for the customer who sent the request (the
// last login outside one): the available funds less what its buys took.
std::string GoldTradeAnswers::CustomerField(const std::string& key) const
{
    // Callers must hold m_lock, since this reads m_data, m_spent and Owner without locking.
    auto it = m_data.customer.find(key);
    if (it == m_data.customer.end())
        return std::string();
    if (key != "f_can_use_bal")
        return it->second;
    const auto spent = m_spent.find(Owner());
    // Only f_can_use_bal is adjusted. For example, 100000 loaded with 40000 spent on buys reads as
    // 60000 with two decimals.
    return spent == m_spent.end() ? it->second : Money(std::atof(it->second.c_str()) - spent->second);
}

std::string GoldTradeAnswers::CustomerValue(const std::string& key) const
{
    std::lock_guard<std::mutex> g(m_lock);
    return CustomerField(key);
}

void GoldTradeAnswers::Emit(std::vector<CBroadcastPacket>& out, CBroadcastPacket p)
{
    // In immediate mode the packet goes out with this call's Flush; in any other mode it waits in
    // m_held for ReleaseReturns.
    if (m_mode == EReturnMode::Immediate)
        out.push_back(std::move(p));
    else
        m_held.push_back(std::move(p));
}

void GoldTradeAnswers::Flush(std::vector<CBroadcastPacket>& out)
{
    // Every caller runs this after its lock scope ends, so pushing to the server never happens
    // under m_lock.
    for (CBroadcastPacket& p : out)
        m_server.Push(p);
    out.clear();
}

int GoldTradeAnswers::ReleaseReturns()
{
    std::vector<CBroadcastPacket> out;
    {
        std::lock_guard<std::mutex> g(m_lock);
        // Swapping empties m_held under the lock. Reversed mode releases the held packets newest
        // first; other modes keep the order in which they were held.
        out.swap(m_held);
        if (m_mode == EReturnMode::Reversed)
            std::reverse(out.begin(), out.end());
    }
    const int n = static_cast<int>(out.size());
    Flush(out);
    return n;
}

void GoldTradeAnswers::Customer(ShortAnswer& a)
{
    std::lock_guard<std::mutex> g(m_lock);
    // A set failure closes the connection before any refusal is considered.
    if (m_failCustomer) {
        a.fault.kind = EFault::Close;
        return;
    }
    if (!m_refuseCustomerCode.empty()) {
        a.SetReturnCode(m_refuseCustomerCode);
        a.packet.AddParameter("rsp_msg", m_refuseCustomerMsg);
        return;
    }
    a.SetReturnCode(kSuccess);
    a.packet.AddParameter("oper_flag", 1);
    for (const auto& [k, v] : m_data.customer)
        a.packet.AddParameter(k, k == "f_can_use_bal" ? CustomerField(k) : v);
    a.packet.AddParameter("hlm_stor_info", Table(m_data.storage, kStorageKeys));
    a.packet.AddParameter("htm_t5_info", Table(m_data.forward, kForwardKeys));
    a.packet.AddParameter("htm_td_info", Table(m_data.deferred, kDeferredKeys));
}

void GoldTradeAnswers::Fares(ShortAnswer& a)
{
    std::lock_guard<std::mutex> g(m_lock);
    if (m_failFares) {
        a.fault.kind = EFault::Close;
        return;
    }
    if (!m_refuseFaresCode.empty()) {
        a.SetReturnCode(m_refuseFaresCode);
        a.packet.AddParameter("rsp_msg", m_refuseFaresMsg);
        return;
    }
    a.SetReturnCode(kSuccess);
    a.packet.AddParameter("oper_flag", 1);
    a.packet.AddParameter("alm_b_fare_list", List(m_data.faresB));
    a.packet.AddParameter("alm_m_fare_list", List(m_data.faresM));
}

std::string GoldTradeAnswers::Owner() const
{
    // The customer source's id wins. Without one the loaded owner is used, so requests with no
    // login act for the seeded customer.
    const std::string id = m_customer ? m_customer().id : std::string();
    return id.empty() ? m_data.owner : id;
}

std::optional<double> GoldTradeAnswers::Quotation(const std::string& contract) const
{
    // A source quotation wins over the loaded or live price; with neither the result is empty.
    if (m_quotations)
        if (const std::optional<double> quoted = m_quotations(contract))
            return quoted;
    const auto price = m_data.prices.find(contract);
    return price == m_data.prices.end() ? std::nullopt : std::optional<double>(price->second);
}

// The next local and exchange order numbers.
void GoldTradeAnswers::Number(Order& o)
{
    ++m_sequence;
    char buf[32];
    // %.4s takes the first four characters of today. The sequence wraps at 10000 here but not in
    // the exchange number, so sequence 12 gives those four characters, 0012 and 01, and then
    // E000012.
    std::snprintf(buf, sizeof buf, "%.4s%04d01", m_clock->Today().c_str(), m_sequence % 10000);   // the year first
    o.localOrderNo = buf;
    std::snprintf(buf, sizeof buf, "E%06d", m_sequence);
    o.orderNo = buf;
}

void GoldTradeAnswers::Close(const std::string& orderNo)
{
    // Only orders in m_orders are marked; seeded day orders are not there, so closing one of them
    // changes nothing here.
    for (Order& o : m_orders)
        if (o.orderNo == orderNo)
            o.open = false;
}

// The data set's day trades, opening its customer's book on the day first read.
void GoldTradeAnswers::Seed()
{
    // Seeding runs once per Load or Reset, the first time an order, cancel or day request needs
    // the day store. The seeded orders use up sequence numbers before the first placed order gets
    // one.
    if (m_seeded)
        return;
    m_seeded = true;
    const std::string today = m_clock->Today();
    for (const auto& row : m_data.orders) {
        // Order rows are prod|code|price|amount, and shorter rows are skipped. The other fields
        // come from the code, and every seeded order starts open and unfilled.
        if (row.size() < 4)
            continue;
        DayOrder d;
        Order& o = d.order;
        Number(o);
        o.key = row[1];
        std::string market, bs, offset, deli;
        FieldsOfCode(row[1], market, bs, offset, deli);
        o.fields = {{"prod_code", row[0]}, {"b_market_id", market}, {"bs", bs}, {"offset_flag", offset},
                    {"deli_flag", deli},  {"entr_price", row[2]},   {"entr_amount", row[3]}};
        o.open = true;
        d.owner = m_data.owner;
        d.date = today;
        d.time = "090000";
        d.status = "o";
        d.remain = std::atoi(row[3].c_str());
        m_dayOrders.push_back(d);
    }
    for (const auto& row : m_data.matches) {
        if (row.size() < 4)
            continue;
        DayMatch m;
        std::string market, bs, offset, deli;
        FieldsOfCode(row[1], market, bs, offset, deli);
        char buf[32];
        // Seeded matches get their own D order numbers and no local number, so they are not tied
        // to any seeded order.
        std::snprintf(buf, sizeof buf, "M%06d", ++m_matchSequence);
        m.matchNo = buf;
        std::snprintf(buf, sizeof buf, "D%06d", m_matchSequence);
        m.orderNo = buf;
        m.owner = m_data.owner;
        m.date = today;
        m.time = "091500";
        m.fields = {{"prod_code", row[0]}, {"b_market_id", market}, {"bs", bs}, {"offset_flag", offset},
                    {"deli_flag", deli},  {"exch_code", row[1]}};
        m.price = std::atof(row[2].c_str());
        m.volume = std::atoi(row[3].c_str());
        m_dayMatches.push_back(m);
    }
}

CBroadcastPacket GoldTradeAnswers::MatchReturn(const DayMatch& m)
{
    const auto field = [&](const char* k) {
        auto it = m.fields.find(k);
        return it == m.fields.end() ? std::string() : it->second;
    };
    CBroadcastPacket p(ApisOf(field("b_market_id"), field("deli_flag")).match);
    p.AddParameter("matchNo", m.matchNo);
    p.AddParameter("orderNo", m.orderNo);
    p.AddParameter("instID", field("prod_code"));
    p.AddParameter("buyOrSell", field("bs"));
    p.AddParameter("offsetFlag", field("offset_flag"));
    // middleFlag is 1 only for delivery flag 2.
    p.AddParameter("middleFlag", std::string(field("deli_flag") == "2" ? "1" : "0"));
    p.AddParameter("matchDate", m.date);
    p.AddParameter("matchTime", m.time);
    p.AddParameter("price", DecimalText(m.price, 2));
    p.AddParameter("volume", m.volume);
    // Only matches of placed orders have a local number; seeded ones omit the field.
    if (!m.localOrderNo.empty())
        p.AddParameter("localOrderNo", m.localOrderNo);
    return p;
}

void GoldTradeAnswers::Fill(DayOrder& d, double price, std::vector<CBroadcastPacket>& out)
{
    Order& o = d.order;
    const Apis apis = ApisOf(o.fields["b_market_id"], o.fields["deli_flag"]);
    // A fill always takes the whole entered amount at the given price.
    const int amount = std::atoi(o.fields["entr_amount"].c_str());
    DayMatch m;
    char buf[32];
    std::snprintf(buf, sizeof buf, "M%06d", ++m_matchSequence);
    m.matchNo = buf;
    m.orderNo = o.orderNo;
    m.localOrderNo = o.localOrderNo;
    // The match belongs to the order's owner and is stamped with the clock's current time, not the
    // order's time.
    m.owner = d.owner;
    m.date = m_clock->Today();
    m.time = m_clock->TimeOfDay();
    m.fields = {{"prod_code", o.fields["prod_code"]}, {"b_market_id", o.fields["b_market_id"]},
                {"bs", o.fields["bs"]},               {"offset_flag", o.fields["offset_flag"]},
                {"deli_flag", o.fields["deli_flag"]}, {"exch_code", o.key}};
    m.price = price;
    m.volume = amount;
    const CBroadcastPacket match = MatchReturn(m);
    Emit(out, match);
    // With duplicates on, the same match goes out twice but is stored once.
    if (m_duplicateMatches)
        Emit(out, match);
    d.status = "m";
    d.remain = 0;
    // The order return keeps the order's own entry date and time.
    Emit(out, OrderPacket(apis, o, d.date, d.time, "m", 0));
    Close(o.orderNo);
    if (o.fields["bs"] == "b")
        m_spent[d.owner] += price * amount;   // that customer's available funds fall
    m_dayMatches.push_back(m);
}

void GoldTradeAnswers::PlaceOrder(const std::string& key, const ShortRequest& req, ShortAnswer& a)
{
    std::vector<CBroadcastPacket> out;
    {
        std::lock_guard<std::mutex> g(m_lock);
        Order o;
        o.key = key;
        for (const char* k : kOrderKeys)
            o.fields[k] = Param(req.packet, k);
        // A refused order is still recorded for Orders(), without numbers and without being marked
        // open here. It never reaches the day store or the broadcasts.
        if (!m_refuseOrderCode.empty()) {
            m_orders.push_back(o);
            a.SetReturnCode(m_refuseOrderCode);
            a.packet.AddParameter("rsp_msg", m_refuseOrderMsg);
            return;
        }
        // Seeding before numbering keeps the seeded orders' numbers ahead of this order's.
        Seed();
        Number(o);
        o.open = true;
        a.SetReturnCode(kSuccess);
        a.packet.AddParameter("rsp_msg", std::string("报单成功"));
        a.packet.AddParameter("client_serial_no", o.fields["client_serial_no"]);
        a.packet.AddParameter("local_order_no", o.localOrderNo);
        m_orders.push_back(o);

        DayOrder d;
        d.order = o;
        // The day order belongs to whoever sent the request, as Owner gives it.
        d.owner = Owner();
        d.date = m_clock->Today();
        d.time = m_clock->TimeOfDay();
        d.status = "o";
        d.remain = std::atoi(o.fields["entr_amount"].c_str());
        Emit(out, OrderPacket(ApisOf(o.fields["b_market_id"], o.fields["deli_flag"]), o, d.date, d.time, "o",
                              d.remain));
        // With no quotation the order fills at its own limit. With a quotation it fills at the
        // quotation when that reaches the limit, and otherwise rests with status o for
        // MatchResting. A zero or unparsable amount never fills.
        if (m_autoMatch && d.remain > 0) {
            const double limit = std::atof(o.fields["entr_price"].c_str());
            const std::optional<double> quoted = Quotation(o.fields["prod_code"]);
            if (!quoted)
                Fill(d, limit, out);
            else if (Reaches(o.fields["bs"], limit, *quoted))
                Fill(d, *quoted, out);
        }
        // Stored after any fill, so the stored copy carries status m and remain 0.
        m_dayOrders.push_back(d);
    }
    Flush(out);
}

int GoldTradeAnswers::MatchResting()
{
    std::vector<CBroadcastPacket> out;
    int filled = 0;
    {
        std::lock_guard<std::mutex> g(m_lock);
        if (!m_autoMatch)
            return 0;
        // Each resting order whose quotation reaches its limit fills at the quotation. Unlike on
        // placement, an order with no quotation keeps resting here.
        for (DayOrder& d : m_dayOrders) {
            if (d.status != "o" || d.remain <= 0)
                continue;
            const std::string& bs = d.order.fields["bs"];
            const double limit = std::atof(d.order.fields["entr_price"].c_str());
            const std::optional<double> quoted = Quotation(d.order.fields["prod_code"]);
            if (quoted && Reaches(bs, limit, *quoted)) {
                Fill(d, *quoted, out);
                ++filled;
            }
        }
    }
    Flush(out);
    return filled;
}

void GoldTradeAnswers::CancelOrder(const ShortRequest& req, ShortAnswer& a)
{
    std::vector<CBroadcastPacket> out;
    {
        std::lock_guard<std::mutex> g(m_lock);
        // Every cancel request counts, including the one made to fail and those for unknown
        // orders.
        ++m_cancels;
        if (m_failCancelAt > 0 && m_cancels == m_failCancelAt) {
            a.fault.kind = EFault::Close;
            return;
        }
        Seed();
        const std::string no = Param(req.packet, "cancel_order_no");
        DayOrder* found = nullptr;
        // The number is the exchange order number, and only open day orders match; an empty number
        // matches nothing.
        for (DayOrder& d : m_dayOrders)
            if (d.status == "o" && !no.empty() && d.order.orderNo == no)
                found = &d;
        if (!found) {
            a.SetReturnCode("HJ004061");
            a.packet.AddParameter("oper_flag", 1);
            a.packet.AddParameter("rsp_msg", std::string("报单不存在"));
            return;
        }
        found->status = "c";
        Close(no);
        m_cancelled.push_back(no);
        a.SetReturnCode(kSuccess);
        a.packet.AddParameter("oper_flag", 1);
        a.packet.AddParameter("rsp_msg", std::string("撤单成功"));
        // The cancel return carries only the order number.
        CBroadcastPacket p(ApisOf(found->order.fields["b_market_id"], found->order.fields["deli_flag"]).cancel);
        p.AddParameter("orderNo", no);
        Emit(out, p);
    }
    Flush(out);
}

std::vector<CBroadcastPacket> GoldTradeAnswers::DayTrades()
{
    std::lock_guard<std::mutex> g(m_lock);
    Seed();
    const std::string owner = Owner();
    const std::string today = m_clock->Today();
    std::vector<CBroadcastPacket> out;
    // Only the current owner's entries dated today are returned, orders first and then matches,
    // each with its current status.
    for (DayOrder& d : m_dayOrders)
        if (d.owner == owner && d.date == today)
            out.push_back(OrderPacket(ApisOf(d.order.fields["b_market_id"], d.order.fields["deli_flag"]), d.order,
                                      d.date, d.time, d.status, d.remain));
    for (DayMatch& m : m_dayMatches)
        if (m.owner == owner && m.date == today)
            out.push_back(MatchReturn(m));
    return out;
}

int GoldTradeAnswers::PushDayTrades()
{
    // These are pushed at once whatever the return mode, since they do not go through Emit.
    std::vector<CBroadcastPacket> out = DayTrades();
    const int n = static_cast<int>(out.size());
    Flush(out);
    return n;
}

std::optional<std::vector<GoldTradeAnswers::QueryRow>> GoldTradeAnswers::DayRows(const std::string& queryId)
{
    // Only the order and match flows are answered from the day store; any other id gives no value.
    if (queryId != "AcctEntrFlow" && queryId != "AcctMatchFlow")
        return std::nullopt;
    std::lock_guard<std::mutex> g(m_lock);
    Seed();
    const std::string owner = Owner();
    const std::string today = m_clock->Today();
    std::vector<QueryRow> rows;
    if (queryId == "AcctEntrFlow") {
        for (DayOrder& d : m_dayOrders) {
            if (d.owner != owner || d.date != today)
                continue;
            std::map<std::string, std::string>& f = d.order.fields;
            // Rows are keyed by the query's field names. remain_amount shows the unfilled part,
            // and an empty delivery flag reads as 0.
            rows.push_back({{"order_no", d.order.orderNo},
                            {"exch_date", d.date},
                            {"accept_time", d.time},
                            {"prod_code", f["prod_code"]},
                            {"exch_code", d.order.key},
                            {"bs", f["bs"]},
                            {"offset_flag", f["offset_flag"]},
                            {"entr_price", Price(std::atof(f["entr_price"].c_str()))},
                            {"entr_amount", f["entr_amount"]},
                            {"remain_amount", std::to_string(d.remain)},
                            {"entr_stat", d.status},
                            {"cancel_flag", d.status == "c" ? "1" : "0"},
                            {"deli_flag", f["deli_flag"].empty() ? "0" : f["deli_flag"]},
                            {"term_type", "1"},
                            {"local_order_no", d.order.localOrderNo}});
        }
        return rows;
    }
    for (DayMatch& m : m_dayMatches) {
        if (m.owner != owner || m.date != today)
            continue;
        // exch_bal is price times volume, for example 400.5 × 2 = 801.00; fare and margin are
        // always 0.00.
        rows.push_back({{"match_no", m.matchNo},
                        {"order_no", m.orderNo},
                        {"exch_date", m.date},
                        {"exch_time", m.time},
                        {"prod_code", m.fields["prod_code"]},
                        {"exch_code", m.fields["exch_code"]},
                        {"bs", m.fields["bs"]},
                        {"offset_flag", m.fields["offset_flag"]},
                        {"match_price", Price(m.price)},
                        {"match_amount", std::to_string(m.volume)},
                        {"exch_bal", Price(m.price * m.volume)},
                        {"exch_fare", "0.00"},
                        {"margin", "0.00"},
                        {"market_id", m.fields["b_market_id"]}});
    }
    return rows;
}

} // namespace frontsim
