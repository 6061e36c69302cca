/*
 * Generates simulated gold market quotations and other broadcast messages, and sends each one
 * through a BroadcastServer. Contracts are built once from the product rows and hold prices as
 * integer thousandths; m_lock guards them together with the random generator and the after-step
 * hook. Step, driven by the Pacer that Run starts, walks every contract: NextQuotation moves its
 * price by a random amount, and QuotationLocked turns it into a plain or base64-packed packet.
 * Quote sets a price directly and reuses the same builder. The remaining methods push one-off
 * order, match, notice and status messages that do not touch contract state.
 */
#include "frontsim/GoldBroadcaster.h"

#include "frontsim/Amounts.h"
#include "strutils.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace frontsim {

namespace {

// Amounts are kept as integer thousandths, hence the scale of 3 passed to ScaledText.
std::string Money(std::int64_t thousandths)
{
    return ScaledText(thousandths, 3);
}

// Breaks the text into 76-character lines joined by CRLF, with no trailing break. For example, 160
// characters become lines of 76, 76 and 8.
std::string WithLineBreaks(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); i += 76) {
        if (i)
            out += "\r\n";
        out.append(text, i, 76);
    }
    return out;
}

// Markets 00 and 01 get their own API names; any other market, including an empty one, is reported
// as a deferred quotation.
const char* QuotationApi(const std::string& market)
{
    if (market == "00")
        return "onRecvSpotQuotation";
    if (market == "01")
        return "onRecvForwardQuotation";
    return "onRecvDeferQuotation";
}

} // namespace

// The starting price comes from the prices map when the product code is listed there, otherwise
// from the midpoint of the limit columns. For example, a price of 400.5 gives last 400500, open
// 400000 and last settle 399500. A non-positive result falls back to 400000, so a product with no
// price and no limits still quotes. Short rows leave the missing fields empty or zero.
GoldBroadcaster::GoldBroadcaster(BroadcastServer& server, const GoldDemoData& data, std::uint32_t seed)
    : m_server(server), m_exchDate(data.Session("exch_date")), m_random(seed)
{
    for (const auto& row : data.products) {
        Contract c;
        c.code = row.size() > 0 ? row[0] : std::string();
        c.name = row.size() > 1 ? row[1] : std::string();
        c.market = row.size() > 10 ? row[10] : std::string();
        const double lower = row.size() > 6 ? std::atof(row[6].c_str()) : 0;
        const double upper = row.size() > 5 ? std::atof(row[5].c_str()) : 0;
        const auto price = data.prices.find(c.code);
        c.last = price != data.prices.end()
                     ? static_cast<std::int64_t>(std::llround(std::atof(price->second.c_str()) * 1000))
                     : static_cast<std::int64_t>((lower + upper) / 2 * 1000);
        if (c.last <= 0)
            c.last = 400000;
        c.open = c.last - 500;
        c.lastSettle = c.last - 1000;
        c.high = std::max(c.open, c.last);
        c.low = std::min(c.open, c.last);
        m_contracts.push_back(c);
    }
}

// Stops the pacer, whose callback calls Step on this object.
GoldBroadcaster::~GoldBroadcaster()
{
    Stop();
}

// Encodes each (field, value) pair as one header byte followed by the value big-endian in 3 to 6
// bytes. The header holds the field shifted left two bits, with the low bits holding the value
// length minus 3. For example, field 5 with 400000 (0x061A80) fits three bytes and gives 0x14 0x06
// 0x1A 0x80, while 2^24 needs four bytes and sets the low bits to 1. The fields used here go up to
// 63, which still fits in the six bits above the length.
std::string GoldBroadcaster::PackItems(const std::vector<std::pair<int, std::uint64_t>>& items)
{
    std::string out;
    for (const auto& [field, value] : items) {
        int len = 3;
        while (len < 6 && (value >> (8 * len)) != 0)
            ++len;
        out.push_back(static_cast<char>((field << 2) | (len - 3)));
        for (int i = len - 1; i >= 0; --i)
            out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
    return out;
}

// Applies one random-walk step under the lock: the price moves by a multiple of 10 thousandths and
// never goes below 1000, and the volume grows by 0 to 49. index must be below the contract count.
CBroadcastPacket GoldBroadcaster::NextQuotation(std::size_t index, bool zipped)
{
    std::lock_guard<std::mutex> g(m_lock);
    Contract& c = m_contracts[index];
    const std::int64_t step = static_cast<std::int64_t>(m_random() % 21) - 10;   // -0.10 .. +0.10
    c.last += step * 10;
    if (c.last < 1000)
        c.last = 1000;
    c.volume += m_random() % 50;
    return QuotationLocked(c, zipped);
}

// Returns 0 when no contract has this code. The packet is built under the lock but pushed after
// the lock is released, so the server push never runs while m_lock is held. The price is rounded
// to thousandths and floored at 1000, as in the random walk.
int GoldBroadcaster::Quote(const std::string& contract, double last)
{
    CBroadcastPacket p;
    {
        std::lock_guard<std::mutex> g(m_lock);
        const auto c = std::find_if(m_contracts.begin(), m_contracts.end(),
                                    [&](const Contract& k) { return k.code == contract; });
        if (c == m_contracts.end())
            return 0;
        c->last = std::max<std::int64_t>(1000, std::llround(last * 1000));
        p = QuotationLocked(*c, false);
    }
    return Push(p);
}

// The caller must hold m_lock: this advances the sequence and step counters, widens high and low,
// and draws book lot sizes from the shared generator.
CBroadcastPacket GoldBroadcaster::QuotationLocked(Contract& c, bool zipped)
{
    ++c.sequence;
    c.high = std::max(c.high, c.last);
    c.low = std::min(c.low, c.last);
    // The change may be negative, which the packed form cannot carry: such
    // a quotation goes plain.
    const std::int64_t change = c.last - c.lastSettle;
    // For example, last 401000 against a last settle of 400000 gives change 1000 and rate
    // (10000000 + 200000) / 400000 = 25, that is 0.25%. A change of -1000 gives -25 and forces the
    // plain form.
    if (change < 0)
        zipped = false;
    // The rate in hundredths of a percent, rounded half away from zero: the
    // precision the board shows, so a fall too small to show is a plain 0.
    const std::int64_t rate =
        c.lastSettle > 0 ? (change * 10000 + (change >= 0 ? 1 : -1) * c.lastSettle / 2) / c.lastSettle : 0;
    // Packed field numbers: 0 last settle, 2 open, 3 high, 4 low, 5 last. Five bid price/lot pairs
    // follow at 8 to 17 and five ask pairs at 18 to 27.
    std::vector<std::pair<int, std::uint64_t>> items = {
        {0, static_cast<std::uint64_t>(c.lastSettle)}, {2, static_cast<std::uint64_t>(c.open)},
        {3, static_cast<std::uint64_t>(c.high)},       {4, static_cast<std::uint64_t>(c.low)},
        {5, static_cast<std::uint64_t>(c.last)},
    };
    // Book levels sit 10 thousandths apart below and above the last price. Lot sizes of 1 to 100
    // are drawn fresh for each packet and scaled by 1000 in the packed form only.
    for (int level = 0; level < 5; ++level) {
        items.push_back({8 + 2 * level, static_cast<std::uint64_t>(c.last - 10 * (level + 1))});
        items.push_back({9 + 2 * level, static_cast<std::uint64_t>((m_random() % 100 + 1) * 1000)});
        items.push_back({18 + 2 * level, static_cast<std::uint64_t>(c.last + 10 * (level + 1))});
        items.push_back({19 + 2 * level, static_cast<std::uint64_t>((m_random() % 100 + 1) * 1000)});
    }
    // Volume and sequence are scaled by 1000 like the prices; only the plain form can carry a
    // negative change, so the packed item is floored at 0.
    items.push_back({28, c.volume * 1000});
    items.push_back({33, static_cast<std::uint64_t>(change >= 0 ? change : 0)});
    items.push_back({36, c.sequence * 1000});
    // The quote time cycles from 09:30:00 to 09:30:29 with the step counter. For example, step 35
    // gives 93005, printed as 09:30:05.
    const int hhmmss = 93000 + (c.steps++ % 30);
    items.push_back({37, static_cast<std::uint64_t>(hhmmss)});
    items.push_back({38, static_cast<std::uint64_t>(rate >= 0 ? rate * 1000 : 0)});   // hundred-thousandths
    // When m_unknownFields is set, an extra item with a field from 41 to 63 and value 7 is
    // appended, and the plain form gets one extra parameter.
    if (m_unknownFields)
        items.push_back({41 + static_cast<int>(m_random() % 23), 7});

    // m_unknownApi replaces the market-based API name for every quotation.
    CBroadcastPacket p(m_unknownApi ? "onRecvUnknownQuotation" : QuotationApi(c.market));
    p.AddParameter("instID", c.code);
    p.AddParameter("name", c.name);
    if (zipped) {
        std::string bytes = PackItems(items);
        // m_cutZipped drops the final byte, which leaves the last item short.
        if (m_cutZipped && !bytes.empty())
            bytes.pop_back();
        p.AddParameter("sZipBuff", WithLineBreaks(strutils::base64Encode(bytes)));
        p.AddParameter("quoteDate", m_exchDate);
        return p;
    }
    p.AddParameter("lastSettle", Money(c.lastSettle));
    p.AddParameter("open", Money(c.open));
    p.AddParameter("high", Money(c.high));
    p.AddParameter("low", Money(c.low));
    p.AddParameter("last", Money(c.last));
    p.AddParameter("upDown", Money(change));
    p.AddParameter("upDownRate", ScaledText(rate, 2));
    for (int level = 0; level < 5; ++level) {
        const std::string n = std::to_string(level + 1);
        p.AddParameter("bid" + n, Money(c.last - 10 * (level + 1)));
        p.AddParameter("bidLot" + n, std::to_string(m_random() % 100 + 1));
        p.AddParameter("ask" + n, Money(c.last + 10 * (level + 1)));
        p.AddParameter("askLot" + n, std::to_string(m_random() % 100 + 1));
    }
    p.AddParameter("volume", std::to_string(c.volume));
    p.AddParameter("quoteDate", m_exchDate);
    char time[16];
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", hhmmss / 10000, hhmmss / 100 % 100, hhmmss % 100);
    p.AddParameter("quoteTime", std::string(time));
    p.AddParameter("sequenceNo", std::to_string(c.sequence));
    if (m_unknownFields)
        p.AddParameter("notAQuotationField", std::string("x"));
    return p;
}

int GoldBroadcaster::Push(CBroadcastPacket& p)
{
    return m_server.Push(p);
}

int GoldBroadcaster::Step()
{
    int pushed = 0;
    std::function<void()> after;
    for (std::size_t i = 0; i < m_contracts.size(); ++i) {
        bool zipped = false;
        {
            std::lock_guard<std::mutex> g(m_lock);
            // The packed choice follows the parity of the contract's step counter, which every
            // quotation advances, so successive steps alternate between the plain and packed
            // forms. A negative change still forces the plain form.
            zipped = m_contracts[i].steps % 2 == 1;
            after = m_afterStep;
        }
        CBroadcastPacket p = NextQuotation(i, zipped);
        // Counts contracts whose push returned a positive value.
        pushed += Push(p) > 0 ? 1 : 0;
    }
    // The hook is copied under the lock and run here without it, so it can call back into this
    // object without deadlocking on the non-recursive mutex.
    if (after)
        after();
    return pushed;
}

void GoldBroadcaster::SetAfterStep(std::function<void()> step)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_afterStep = std::move(step);
}

int GoldBroadcaster::InstState(const std::string& instID, const std::string& tradeState)
{
    CBroadcastPacket p("onRecvRtnDeferInstStateUpdate");
    p.AddParameter("instID", instID);
    p.AddParameter("tradeState", tradeState);
    return Push(p);
}

int GoldBroadcaster::DeferDeliveryQuotation(const std::string& instID, int bidLot, int askLot, int midBidLot,
                                            int midAskLot)
{
    CBroadcastPacket p("onRecvDeferDeliveryQuotation");
    p.AddParameter("instID", instID);
    p.AddParameter("bidLot", bidLot);
    p.AddParameter("askLot", askLot);
    p.AddParameter("midBidLot", midBidLot);
    p.AddParameter("midAskLot", midAskLot);
    return Push(p);
}

// Order events always report a buy side, status "o", the whole amount as remaining, and a local
// order number of "L" plus orderNo.
int GoldBroadcaster::Order(const std::string& api, const std::string& orderNo, const std::string& instID,
                           double price, int amount)
{
    CBroadcastPacket p(api);
    p.AddParameter("orderNo", orderNo);
    p.AddParameter("instID", instID);
    p.AddParameter("buyOrSell", std::string("b"));
    p.AddParameter("price", DecimalText(price, 2));
    p.AddParameter("amount", amount);
    p.AddParameter("remainAmount", amount);
    p.AddParameter("status", std::string("o"));
    p.AddParameter("localOrderNo", "L" + orderNo);
    return Push(p);
}

int GoldBroadcaster::Match(const std::string& api, const std::string& matchNo, const std::string& orderNo,
                           const std::string& instID, double price, int volume)
{
    CBroadcastPacket p(api);
    p.AddParameter("matchNo", matchNo);
    p.AddParameter("orderNo", orderNo);
    p.AddParameter("instID", instID);
    p.AddParameter("buyOrSell", std::string("b"));
    p.AddParameter("price", DecimalText(price, 2));
    p.AddParameter("volume", volume);
    return Push(p);
}

int GoldBroadcaster::Cancel(const std::string& api, const std::string& orderNo)
{
    CBroadcastPacket p(api);
    p.AddParameter("orderNo", orderNo);
    return Push(p);
}

int GoldBroadcaster::Bulletin(const std::string& seqNo, const std::string& title, const std::string& content)
{
    CBroadcastPacket p("onNewBourseBulletin");
    p.AddParameter("seq_no", seqNo);
    p.AddParameter("title", title);
    p.AddParameter("content", content);
    return Push(p);
}

int GoldBroadcaster::MemberBulletin(const std::string& id, const std::string& title)
{
    CBroadcastPacket p("onNewMemberBulletin");
    p.AddParameter("bulletin_id", id);
    p.AddParameter("title", title);
    return Push(p);
}

int GoldBroadcaster::RiskNotify(const std::string& title, const std::string& content)
{
    CBroadcastPacket p("onRiskNotify");
    p.AddParameter("acct_no", std::string("8800012345"));
    p.AddParameter("exch_date", m_exchDate);
    p.AddParameter("notify_title", title);
    p.AddParameter("notify_content", content);
    return Push(p);
}

// Both risk degree fields carry the same value.
int GoldBroadcaster::RiskDegree(const std::string& degree, const std::string& grade)
{
    CBroadcastPacket p("onCustRiskDegreeChange");
    p.AddParameter("oper_flag", 1);
    p.AddParameter("risk_degree1", degree);
    p.AddParameter("risk_degree2", degree);
    p.AddParameter("risk_grade", grade);
    return Push(p);
}

// The single date fills both sys_date and exch_date, and the status fills both status fields.
int GoldBroadcaster::SysStat(const std::string& exchDate, const std::string& sysStat)
{
    CBroadcastPacket p("onSysStatChange");
    p.AddParameter("sys_date", exchDate);
    p.AddParameter("exch_date", exchDate);
    p.AddParameter("m_sys_stat", sysStat);
    p.AddParameter("b_sys_stat", sysStat);
    return Push(p);
}

int GoldBroadcaster::SysInit(const std::string& oldDate, const std::string& newDate)
{
    CBroadcastPacket p("onSysInit");
    p.AddParameter("old_exch_date", oldDate);
    p.AddParameter("new_exch_date", newDate);
    return Push(p);
}

int GoldBroadcaster::ForceLogout(const std::string& loginSeqNo)
{
    CBroadcastPacket p("onForceLogout");
    p.AddParameter("login_seq_no", loginSeqNo);
    p.AddParameter("hint_msg", std::string("您的账号已在别处登录"));
    return Push(p);
}

// Stops any earlier pacer before it is replaced by the new one.
void GoldBroadcaster::Run(std::chrono::milliseconds interval, PaceClock& clock)
{
    Stop();
    m_pacer = std::make_unique<Pacer>([this] { Step(); }, Pacer::Every(interval), clock);
    m_pacer->Start();
}

void GoldBroadcaster::Stop()
{
    if (m_pacer)
        m_pacer->Stop();
}

// Reports 0 before Run has created a pacer.
unsigned GoldBroadcaster::Steps() const
{
    return m_pacer ? m_pacer->Steps() : 0;
}

// Converts the stored thousandths back to price units; returns empty for an unknown code.
std::optional<double> GoldBroadcaster::LastPrice(const std::string& contract)
{
    std::lock_guard<std::mutex> g(m_lock);
    for (const Contract& c : m_contracts)
        if (c.code == contract)
            return static_cast<double>(c.last) / 1000.0;
    return std::nullopt;
}

} // namespace frontsim
