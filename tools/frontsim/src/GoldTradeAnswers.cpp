#include "frontsim/GoldTradeAnswers.h"

#include "frontsim/DemoData.h"

#include "ArrayListMsg.h"
#include "HashtableMsg.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace frontsim {

namespace {

const char* const kSuccess = "00000000";

const char* const kOrderKeys[] = {
    "oper_flag", "client_serial_no", "acct_no",   "cust_id",          "bank_no",          "b_market_id",
    "prod_code", "offset_flag",      "deli_flag", "bs",               "entr_price",       "entr_amount",
    "cov_type",  "match_type",       "src_match_no", "order_send_type", "auto_send_time_s", "auto_send_time_e",
    "auto_send_stat_s", "auto_send_stat_t", "auto_send_way", "auto_send_comp", "auto_send_price"};

const char* const kStorageKeys[] = {"s_variety_id", "s_curr_amt",      "s_can_use_amt",  "s_can_get_amt",
                                    "s_day_deposit", "s_day_draw",     "s_entr_sell_amt", "s_app_froz_amt",
                                    "s_unit_cost"};
const char* const kForwardKeys[] = {"t5_prod_code",     "t5_long_amt",      "t5_short_amt",     "t5_can_use_long",
                                    "t5_can_use_short", "t5_day_open_long", "t5_day_open_short"};
const char* const kDeferredKeys[] = {"td_prod_code",     "td_long_amt",           "td_short_amt",
                                     "td_can_use_long",  "td_can_use_short",      "td_day_open_long",
                                     "td_day_open_short", "td_long_open_avg_price", "td_long_margin",
                                     "td_last_settle_price"};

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
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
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
    market = code.size() >= 3 && code[2] == '1' ? "00" : code.size() >= 3 && code[2] == '2' ? "01" : "02";
    const char last = code.empty() ? '1' : code.back();
    bs = (last == '1' || last == '4' || last == '5' || last == '7') ? "b" : "s";
    offset = (code == "4043" || code == "4044") ? "1" : "0";
    deli = (code == "4045" || code == "4046") ? "1" : (code == "4047" || code == "4048") ? "2" : "";
}

CBroadcastPacket OrderPacket(const Apis& apis, const GoldTradeAnswers::Order& o, const std::string& status,
                             int remain)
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
    p.AddParameter("applyDate", std::string("20261214"));
    p.AddParameter("applyTime", std::string("093000"));
    p.AddParameter("price", std::atof(field("entr_price").c_str()));
    const int amount = std::atoi(field("entr_amount").c_str());
    p.AddParameter("amount", amount);
    p.AddParameter("remainAmount", remain);
    p.AddParameter("status", status);
    p.AddParameter(apis.usesLocalId ? "localOrderID" : "localOrderNo", o.localOrderNo);
    p.AddParameter("RspMsg", std::string(status == "m" ? "完全成交" : "已报入"));
    return p;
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
    std::lock_guard<std::mutex> g(m_lock);
    m_loaded = data;
    m_data = std::move(data);
    return !m_loaded.customer.empty();
}

void GoldTradeAnswers::Install(HandlerTable& handlers)
{
    handlers.SetBusiness("1020", [this](const ShortRequest&, ShortAnswer& a) { Customer(a); });
    handlers.SetBusiness("2040", [this](const ShortRequest&, ShortAnswer& a) { Fares(a); });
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

double GoldTradeAnswers::MatchPrice(const std::string& bs, double limit, double quotation)
{
    if (limit <= 0)
        return quotation;
    return bs == "s" ? std::max(limit, quotation) : std::min(limit, quotation);
}

void GoldTradeAnswers::SetLivePrice(const std::string& contract, double price)
{
    std::lock_guard<std::mutex> g(m_lock);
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

std::string GoldTradeAnswers::CustomerValue(const std::string& key) const
{
    std::lock_guard<std::mutex> g(m_lock);
    auto it = m_data.customer.find(key);
    return it == m_data.customer.end() ? std::string() : it->second;
}

void GoldTradeAnswers::Emit(std::vector<CBroadcastPacket>& out, CBroadcastPacket p)
{
    if (m_mode == EReturnMode::Immediate)
        out.push_back(std::move(p));
    else
        m_held.push_back(std::move(p));
}

void GoldTradeAnswers::Flush(std::vector<CBroadcastPacket>& out)
{
    for (CBroadcastPacket& p : out)
        m_server.Push(p);
    out.clear();
}

int GoldTradeAnswers::ReleaseReturns()
{
    std::vector<CBroadcastPacket> out;
    {
        std::lock_guard<std::mutex> g(m_lock);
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
        a.packet.AddParameter(k, v);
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

void GoldTradeAnswers::PlaceOrder(const std::string& key, const ShortRequest& req, ShortAnswer& a)
{
    std::vector<CBroadcastPacket> out;
    {
        std::lock_guard<std::mutex> g(m_lock);
        Order o;
        o.key = key;
        for (const char* k : kOrderKeys)
            o.fields[k] = Param(req.packet, k);
        if (!m_refuseOrderCode.empty()) {
            m_orders.push_back(o);
            a.SetReturnCode(m_refuseOrderCode);
            a.packet.AddParameter("rsp_msg", m_refuseOrderMsg);
            return;
        }
        ++m_sequence;
        char buf[32];
        std::snprintf(buf, sizeof buf, "2026%04d01", m_sequence % 10000);
        o.localOrderNo = buf;
        std::snprintf(buf, sizeof buf, "E%06d", m_sequence);
        o.orderNo = buf;
        o.open = true;
        a.SetReturnCode(kSuccess);
        a.packet.AddParameter("rsp_msg", std::string("报单成功"));
        a.packet.AddParameter("client_serial_no", o.fields["client_serial_no"]);
        a.packet.AddParameter("local_order_no", o.localOrderNo);

        const Apis apis = ApisOf(o.fields["b_market_id"], o.fields["deli_flag"]);
        const int amount = std::atoi(o.fields["entr_amount"].c_str());
        Emit(out, OrderPacket(apis, o, "o", amount));
        if (m_autoMatch && amount > 0) {
            const std::string& code = o.fields["prod_code"];
            const double limit = std::atof(o.fields["entr_price"].c_str());
            std::optional<double> quoted = m_quotations ? m_quotations(code) : std::nullopt;
            if (!quoted) {
                auto price = m_data.prices.find(code);
                if (price != m_data.prices.end())
                    quoted = price->second;
            }
            const double live = quoted ? MatchPrice(o.fields["bs"], limit, *quoted) : limit;
            CBroadcastPacket m(apis.match);
            std::snprintf(buf, sizeof buf, "M%06d", ++m_matchSequence);
            m.AddParameter("matchNo", std::string(buf));
            m.AddParameter("orderNo", o.orderNo);
            m.AddParameter("instID", code);
            m.AddParameter("buyOrSell", o.fields["bs"]);
            m.AddParameter("offsetFlag", o.fields["offset_flag"]);
            m.AddParameter("middleFlag", std::string(o.fields["deli_flag"] == "2" ? "1" : "0"));
            m.AddParameter("matchTime", std::string("093001"));
            m.AddParameter("price", live);
            m.AddParameter("volume", amount);
            m.AddParameter("localOrderNo", o.localOrderNo);
            Emit(out, m);
            if (m_duplicateMatches)
                Emit(out, m);
            Emit(out, OrderPacket(apis, o, "m", 0));
            o.open = false;
            if (o.fields["bs"] == "b") {
                const double bal = std::atof(m_data.customer["f_can_use_bal"].c_str()) - live * amount;
                m_data.customer["f_can_use_bal"] = Money(bal);
            }
        } else if (m_duplicateMatches) {
            // nothing matched: nothing to repeat
        }
        m_orders.push_back(o);
    }
    Flush(out);
}

void GoldTradeAnswers::CancelOrder(const ShortRequest& req, ShortAnswer& a)
{
    std::vector<CBroadcastPacket> out;
    {
        std::lock_guard<std::mutex> g(m_lock);
        ++m_cancels;
        if (m_failCancelAt > 0 && m_cancels == m_failCancelAt) {
            a.fault.kind = EFault::Close;
            return;
        }
        const std::string no = Param(req.packet, "cancel_order_no");
        Order* found = nullptr;
        for (Order& o : m_orders)
            if (o.open && !no.empty() && o.orderNo == no)
                found = &o;
        if (!found) {
            a.SetReturnCode("HJ004061");
            a.packet.AddParameter("oper_flag", 1);
            a.packet.AddParameter("rsp_msg", std::string("报单不存在"));
            return;
        }
        found->open = false;
        m_cancelled.push_back(no);
        a.SetReturnCode(kSuccess);
        a.packet.AddParameter("oper_flag", 1);
        a.packet.AddParameter("rsp_msg", std::string("撤单成功"));
        CBroadcastPacket p(ApisOf(found->fields["b_market_id"], found->fields["deli_flag"]).cancel);
        p.AddParameter("orderNo", no);
        Emit(out, p);
    }
    Flush(out);
}

int GoldTradeAnswers::PushDayTrades()
{
    std::vector<CBroadcastPacket> out;
    {
        std::lock_guard<std::mutex> g(m_lock);
        for (const auto& row : m_data.orders) {
            if (row.size() < 4)
                continue;
            Order o;
            ++m_sequence;
            char buf[32];
            std::snprintf(buf, sizeof buf, "2026%04d01", m_sequence % 10000);
            o.localOrderNo = buf;
            std::snprintf(buf, sizeof buf, "E%06d", m_sequence);
            o.orderNo = buf;
            o.key = row[1];
            std::string market, bs, offset, deli;
            FieldsOfCode(row[1], market, bs, offset, deli);
            o.fields = {{"prod_code", row[0]}, {"b_market_id", market}, {"bs", bs}, {"offset_flag", offset},
                        {"deli_flag", deli},  {"entr_price", row[2]},   {"entr_amount", row[3]}};
            o.open = true;
            out.push_back(OrderPacket(ApisOf(market, deli), o, "o", std::atoi(row[3].c_str())));
            m_orders.push_back(o);
        }
        for (const auto& row : m_data.matches) {
            if (row.size() < 4)
                continue;
            std::string market, bs, offset, deli;
            FieldsOfCode(row[1], market, bs, offset, deli);
            char buf[32];
            std::snprintf(buf, sizeof buf, "M%06d", ++m_matchSequence);
            CBroadcastPacket m(ApisOf(market, deli).match);
            m.AddParameter("matchNo", std::string(buf));
            std::snprintf(buf, sizeof buf, "D%06d", m_matchSequence);
            m.AddParameter("orderNo", std::string(buf));
            m.AddParameter("instID", row[0]);
            m.AddParameter("buyOrSell", bs);
            m.AddParameter("offsetFlag", offset);
            m.AddParameter("matchTime", std::string("091500"));
            m.AddParameter("price", std::atof(row[2].c_str()));
            m.AddParameter("volume", std::atoi(row[3].c_str()));
            out.push_back(m);
        }
    }
    const int n = static_cast<int>(out.size());
    Flush(out);
    return n;
}

} // namespace frontsim
