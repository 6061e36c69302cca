/*
 * Answers five business requests of a simulated session from data loaded by Load: a statement's
 * data sources, forced-close records, delivery sheets that can be applied for, cancelled and
 * listed, a take-sheet slip, and a close-out trial. Every handler call goes through Answer, which
 * counts and records the request, then lets Drop close the connection or Refuse return a set code
 * before dispatching by key. Delivery sheets are the only state the answers change; Reset restores
 * them to the loaded set and clears the counters, recorded packets and refusals. SetClock must
 * precede delivery requests, which read today and the time of day.
 */
#include "frontsim/GoldRiskAnswers.h"

#include "frontsim/Amounts.h"
#include "frontsim/DemoData.h"
#include "frontsim/FixedFields.h"

#include "ArrayListMsg.h"
#include "HashtableMsg.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace frontsim {

namespace {

const char* const kSuccess = "00000000";

std::string Param(const CTradePacket& p, const char* key)
{
    std::string v;
    p.GetParameterVal(key, v);
    return v;
}

// Sheets are ordered key-value lists searched linearly; a missing key reads as an empty string.
std::string Get(const GoldRiskAnswers::Sheet& sheet, const std::string& key)
{
    for (const auto& [k, v] : sheet)
        if (k == key)
            return v;
    return std::string();
}

// An existing key has its value replaced in place, keeping its position, and new keys are
// appended, so a sheet keeps its first-write order.
void Put(GoldRiskAnswers::Sheet& sheet, const std::string& key, const std::string& value)
{
    for (auto& [k, v] : sheet)
        if (k == key) {
            v = value;
            return;
        }
    sheet.emplace_back(key, value);
}

// YYYYMMDD strings compare in date order as plain strings. An empty bound leaves that side open,
// so two empty bounds accept every date, even an empty one.
bool Within(const std::string& date, const std::string& from, const std::string& to)
{
    return (from.empty() || date >= from) && (to.empty() || date <= to);
}

std::string Money(double value)
{
    return DecimalText(value, 2);
}

// The day `days` on from a "YYYYMMDD" day.
std::string DaysOn(const std::string& day, int days)
{
    std::tm tm{};
    // Input that is not eight characters long or does not parse as three numbers is returned
    // unchanged.
    if (day.size() != 8 || std::sscanf(day.c_str(), "%4d%2d%2d", &tm.tm_year, &tm.tm_mon, &tm.tm_mday) != 3)
        return day;
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    tm.tm_mday += days;
    tm.tm_hour = 12;   // clear of any change of clocks
    // mktime normalises the overflowing day of the month, so day 25 plus 10 rolls into the
    // following month, and across a year end as well.
    std::mktime(&tm);
    char buf[16];
    std::strftime(buf, sizeof buf, "%Y%m%d", &tm);
    return buf;
}

// The slip row always has this many cells. Load pads or truncates the configured layout to it, and
// Slip writes indices up to 25.
constexpr std::size_t kSlipFields = 26;

} // namespace

bool GoldRiskAnswers::Load(const std::string& path)
{
    DemoData data;
    // Succeeds only when the file loads with result 0 and the data is then taken in.
    return data.Load(path) == 0 && Load(data);
}

bool GoldRiskAnswers::Load(const DemoData& data)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_forced.clear();
    // Numbered keys are read from 1 up to the first missing number, so a gap ends the list.
    for (int i = 1; data.Has("gold.risk.forced", std::to_string(i)); ++i)
        m_forced.push_back(Split(data.Get("gold.risk.forced", std::to_string(i)), '|'));
    m_loadedSheets.clear();
    for (int i = 1; data.Has("gold.delivery.sheets", std::to_string(i)); ++i) {
        Sheet sheet;
        for (const std::string& pair : Split(data.Get("gold.delivery.sheets", std::to_string(i)), '|')) {
            // Pairs without '=' are skipped; the text after the first '=' is kept whole, even if
            // it holds another '='.
            const std::size_t eq = pair.find('=');
            if (eq != std::string::npos)
                sheet.emplace_back(pair.substr(0, eq), pair.substr(eq + 1));
        }
        m_loadedSheets.push_back(std::move(sheet));
    }
    // The loaded sheets are kept as the baseline that Reset copies back.
    m_sheets = m_loadedSheets;
    m_trial.clear();
    for (const std::string& key : data.Keys("gold.trial"))
        m_trial[key] = data.Get("gold.trial", key);
    // The comma-separated source names are read with AcctSettleRisk passed as the fallback.
    m_sources = Split(data.Get("gold.statement.sources", "names", "AcctSettleRisk"), ',');
    m_custAbbr = data.Get("GoldSession", "user_name");
    m_session.clear();
    for (const std::string& key : data.Keys("GoldSession"))
        m_session[key] = data.Get("GoldSession", key);
    m_slipFields = Split(data.Get("report.5103", "1"), '|');
    m_slipFields.resize(kSlipFields);
    m_stores.clear();
    for (const std::string& key : data.Keys("GoldStores"))
        if (Row row = Split(data.Get("GoldStores", key), '|'); !row.empty())
            m_stores[row[0]] = row;
    m_varieties.clear();
    for (const std::string& key : data.Keys("GoldVarieties"))
        if (const Row row = Split(data.Get("GoldVarieties", key), '|'); row.size() > 1)
            m_varieties[row[0]] = row[1];
    m_codes.clear();
    for (const std::string& key : data.Keys("GoldCodeTable"))
        m_codes.push_back(Split(data.Get("GoldCodeTable", key), '|'));
    return true;
}

void GoldRiskAnswers::SetClock(PaceClock& clock)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_clock = &clock;
}

void GoldRiskAnswers::SetCustomer(CustomerSource source)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_customer = std::move(source);
}

void GoldRiskAnswers::Install(HandlerTable& handlers)
{
    for (const char* key : {"6005", "3069", "5101", "5103", "4071"}) {
        const std::string k = key;
        // Each key is captured by value so the shared Answer knows which request it serves.
        handlers.SetBusiness(k, [this, k](const ShortRequest& req, ShortAnswer& a) { Answer(k, req, a); });
    }
}

void GoldRiskAnswers::Refuse(const std::string& key, const std::string& code, const std::string& msg)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_refused[key] = {code, msg};
}

void GoldRiskAnswers::Drop(const std::string& key)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_dropped.insert(key);
}

void GoldRiskAnswers::Reset()
{
    std::lock_guard<std::mutex> g(m_lock);
    m_sheets = m_loadedSheets;
    m_next = 1;
    m_refused.clear();
    m_dropped.clear();
    m_counts.clear();
    m_last.clear();
}

int GoldRiskAnswers::Requests(const std::string& key) const
{
    std::lock_guard<std::mutex> g(m_lock);
    auto it = m_counts.find(key);
    return it == m_counts.end() ? 0 : it->second;
}

std::string GoldRiskAnswers::LastParam(const std::string& key, const std::string& name) const
{
    std::lock_guard<std::mutex> g(m_lock);
    auto it = m_last.find(key);
    std::string v;
    if (it != m_last.end())
        it->second.GetParameterVal(name, v);
    return v;
}

CTradePacket GoldRiskAnswers::LastPacket(const std::string& key) const
{
    std::lock_guard<std::mutex> g(m_lock);
    auto it = m_last.find(key);
    return it == m_last.end() ? CTradePacket() : it->second;
}

std::vector<GoldRiskAnswers::Sheet> GoldRiskAnswers::Sheets() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_sheets;
}

void GoldRiskAnswers::Answer(const std::string& key, const ShortRequest& req, ShortAnswer& a)
{
    std::lock_guard<std::mutex> g(m_lock);
    // The count and last packet are recorded before the drop and refusal checks, so dropped and
    // refused requests still show in Requests, LastParam and LastPacket.
    ++m_counts[key];
    m_last[key] = req.packet;
    if (m_dropped.count(key)) {
        a.fault.kind = EFault::Close;
        return;
    }
    int operFlag = 0;
    req.packet.GetParameterVal("oper_flag", operFlag);
    // A refusal echoes the request's oper_flag with the stored code and message, and skips the
    // normal answer.
    if (auto it = m_refused.find(key); it != m_refused.end()) {
        a.SetReturnCode(it->second.first);
        a.packet.AddParameter("oper_flag", operFlag);
        a.packet.AddParameter("rsp_msg", it->second.second);
        return;
    }
    if (key == "6005") {
        a.SetReturnCode(kSuccess);
        a.packet.AddParameter("oper_flag", operFlag);
        a.packet.AddParameter("report_id", Param(req.packet, "report_id"));
        ArrayListMsg sources;
        // One source row for each configured name, each paired with the requested report id.
        for (const std::string& name : m_sources) {
            ArrayListMsg row;
            row.AddValue(name);
            row.AddValue(Param(req.packet, "report_id"));
            sources.AddValue(row);
        }
        a.packet.AddParameter("alm_data_source", sources);
        a.packet.AddParameter("alm_options", ArrayListMsg());
        a.packet.AddParameter("rsp_msg", "处理成功");
    } else if (key == "3069") {
        a.SetReturnCode(kSuccess);
        a.packet.AddParameter("oper_flag", operFlag);
        a.packet.AddParameter("rsp_msg", "处理成功");
        Forced(req.packet, a.packet);
    } else if (key == "5101") {
        Delivery(req.packet, a);
    } else if (key == "5103") {
        Slip(req.packet, a);
    } else {
        Trial(req.packet, a);
    }
}

void GoldRiskAnswers::Forced(const CTradePacket& req, CTradePacket& out) const
{
    const std::string instid = Param(req, "instid");
    const std::string from = Param(req, "begin_date");
    const std::string to = Param(req, "end_date");
    ArrayListMsg rows;
    for (const Row& row : m_forced) {
        // A row needs at least five cells. Cell 0 is the date checked against the range, and cell
        // 4 is the contract compared with instid when instid is given.
        if (row.size() < 5 || (!instid.empty() && row[4] != instid) || !Within(row[0], from, to))
            continue;
        ArrayListMsg r;
        for (const std::string& cell : row)
            r.AddValue(cell);
        rows.AddValue(r);
    }
    out.AddParameter("alm_result", rows);
}

void GoldRiskAnswers::Delivery(const CTradePacket& req, ShortAnswer& a)
{
    int operFlag = 0;
    req.GetParameterVal("oper_flag", operFlag);
    CTradePacket& p = a.packet;
    p.AddParameter("oper_flag", operFlag);
    const std::string today = m_clock->Today();
    // oper_flag 2 applies for a new sheet, 3 cancels one, and any other value lists sheets.
    if (operFlag == 2) {
        Sheet sheet;
        char n[8];
        // The counter is taken modulo 1000 and zero-padded. Counter 7 gives 007, so the local
        // number is L, today and 007, and the sheet number uses TH the same way.
        std::snprintf(n, sizeof n, "%03d", m_next++ % 1000);
        Put(sheet, "local_sheet_no", "L" + today + n);
        Put(sheet, "sheet_no", "TH" + today + n);
        for (const char* k : {"variety_id", "app_amount", "city_code", "stor_id", "take_man", "cert_type_id", "cert_num"})
            Put(sheet, k, Param(req, k));
        Put(sheet, "stat", "1");
        Put(sheet, "app_date", today);
        Put(sheet, "app_time", m_clock->TimeOfDay());
        // The application ends ten days after today.
        Put(sheet, "app_end_date", DaysOn(today, 10));
        Put(sheet, "take_margin", "0");
        Put(sheet, "draw_type", "1");
        Put(sheet, "rsp_msg", "申请成功");
        m_sheets.push_back(sheet);
        a.SetReturnCode(kSuccess);
        p.AddParameter("local_sheet_no", Get(sheet, "local_sheet_no"));
        p.AddParameter("rsp_msg", "处理成功");
        return;
    }
    if (operFlag == 3) {
        const std::string local = Param(req, "local_sheet_no");
        // The first sheet with the given local number is marked cancelled with stat 2; an unknown
        // number gets HJ5101.
        for (Sheet& sheet : m_sheets)
            if (Get(sheet, "local_sheet_no") == local) {
                Put(sheet, "stat", "2");
                Put(sheet, "cancel_date", today);
                Put(sheet, "cancel_time", m_clock->TimeOfDay());
                a.SetReturnCode(kSuccess);
                p.AddParameter("rsp_msg", "处理成功");
                return;
            }
        a.SetReturnCode("HJ5101");
        p.AddParameter("rsp_msg", "提货申请不存在");
        return;
    }
    const std::string from = Param(req, "start_date");
    const std::string to = Param(req, "end_date");
    HashtableMsg table;
    // Listing filters on app_date only, and every key of a matching sheet becomes a column of its
    // row.
    for (const Sheet& sheet : m_sheets) {
        if (!Within(Get(sheet, "app_date"), from, to))
            continue;
        const int r = table.AddRow();
        for (const auto& [k, v] : sheet)
            table.SetString(r, k, v);
    }
    a.SetReturnCode(kSuccess);
    p.AddParameter("rsp_msg", "处理成功");
    p.AddParameter("htm_take_sheet_detail", table);
}

void GoldRiskAnswers::Trial(const CTradePacket& req, ShortAnswer& a) const
{
    const std::string prod = Param(req, "prod_code");
    const std::string side = Param(req, "cov_bs");
    const double price = std::strtod(Param(req, "cov_price").c_str(), nullptr);
    int amount = 0;
    req.GetParameterVal("cov_amount", amount);
    CTradePacket& p = a.packet;
    p.AddParameter("oper_flag", 1);
    auto it = m_trial.find(prod);
    // A product's trial entry holds long|short|unit|hold price. A product with no entry gets zero
    // positions, so any amount is refused.
    const std::vector<std::string> pos = it == m_trial.end() ? std::vector<std::string>{"0", "0", "1", "0"}
                                                             : Split(it->second, '|');
    long longQty = std::atol(pos.size() > 0 ? pos[0].c_str() : "0");
    long shortQty = std::atol(pos.size() > 1 ? pos[1].c_str() : "0");
    const double unit = std::strtod(pos.size() > 2 ? pos[2].c_str() : "1", nullptr);
    const double hold = std::strtod(pos.size() > 3 ? pos[3].c_str() : "0", nullptr);
    // Closing with a sell reduces the long side; any other side reduces the short side.
    long& closed = side == "s" ? longQty : shortQty;
    // The amount must run from one up to the quantity held on the closed side. With 5 long, a sell
    // of 0 or 6 is refused.
    if (amount <= 0 || amount > closed) {
        a.SetReturnCode("HJ4071");
        p.AddParameter("rsp_msg", "可平仓数量不足");
        return;
    }
    // The reduced quantity is only reported as remaining. m_trial is not changed, so each trial
    // starts from the loaded positions.
    closed -= amount;
    // m_trial also holds fee_rate and can_use_bal keys next to the product entries; a missing one
    // falls back to the given default.
    auto value = [this](const char* key, const char* def) {
        auto v = m_trial.find(key);
        return std::strtod(v == m_trial.end() ? def : v->second.c_str(), nullptr);
    };
    // Example: price 400, amount 2, unit 1000, hold 390, side s. The fee is 400·2·1000·0.0008 =
    // 640 and the surplus is (400−390)·2·1000 = 20000, so the available funds become can_use_bal −
    // 640 + 20000.
    const double fee = price * amount * unit * value("fee_rate", "0.0008");
    const double surplus = (side == "s" ? price - hold : hold - price) * amount * unit;
    a.SetReturnCode(kSuccess);
    p.AddParameter("acct_no", Param(req, "acct_no"));
    // The customer source's name wins; an empty or missing one falls back to user_name from the
    // session section.
    const std::string named = m_customer ? m_customer().name : std::string();
    p.AddParameter("cust_abbr", named.empty() ? m_custAbbr : named);
    p.AddParameter("prod_code", prod);
    p.AddParameter("remain_long", std::to_string(longQty));
    p.AddParameter("remain_short", std::to_string(shortQty));
    p.AddParameter("cov_exch_fare", Money(fee));
    p.AddParameter("cov_surplus", Money(surplus));
    p.AddParameter("can_use_bal", Money(value("can_use_bal", "0") - fee + surplus));
    p.AddParameter("rsp_msg", "处理成功");
}

// Code table rows hold type|id|name; an id with no row is returned as its own name.
std::string GoldRiskAnswers::CodeName(const std::string& type, const std::string& id) const
{
    for (const Row& row : m_codes)
        if (row.size() > 2 && row[0] == type && row[1] == id)
            return row[2];
    return id;
}

void GoldRiskAnswers::Slip(const CTradePacket& req, ShortAnswer& a) const
{
    const std::string sheetNo = Param(req, "sheet_no");
    const Sheet* sheet = nullptr;
    // Every sheet is scanned, so with repeated sheet numbers the last one found is used; an empty
    // requested number matches none.
    for (const Sheet& s : m_sheets)
        if (!sheetNo.empty() && Get(s, "sheet_no") == sheetNo)
            sheet = &s;
    a.packet.AddParameter("oper_flag", 1);
    if (sheet == nullptr) {
        a.SetReturnCode("HJ5103");
        a.packet.AddParameter("rsp_msg", "提货单不存在");
        return;
    }
    const auto session = [this](const char* key) {
        const auto it = m_session.find(key);
        return it == m_session.end() ? std::string() : it->second;
    };
    std::string customer = m_customer ? m_customer().name : std::string();
    if (customer.empty())
        customer = m_custAbbr;
    const auto store = m_stores.find(Get(*sheet, "stor_id"));
    // Store rows are read by position; a missing store or a short row gives empty cells.
    const auto storeField = [&](std::size_t i) {
        return store != m_stores.end() && i < store->second.size() ? store->second[i] : std::string();
    };
    const auto variety = m_varieties.find(Get(*sheet, "variety_id"));
    const std::string appDate = Get(*sheet, "app_date");
    // The copied layout supplies every cell not overwritten below.
    std::vector<std::string> f = m_slipFields;
    f[1] = sheetNo;
    f[2] = session("user_id");
    f[4] = customer;
    f[5] = session("member_id");
    f[6] = session("member_name");
    // The variety id is shown by its name when the variety table knows it.
    f[8] = variety != m_varieties.end() ? variety->second : Get(*sheet, "variety_id");
    f[9] = Get(*sheet, "app_amount");
    // Six cells share the application date.
    f[10] = f[11] = f[12] = f[13] = f[22] = f[23] = appDate;
    f[14] = Get(*sheet, "stor_id");
    f[15] = storeField(1);   // name
    f[16] = storeField(2);   // address
    f[17] = storeField(5);   // contact
    f[18] = storeField(3);   // telephone
    // An empty taker falls back to the customer name.
    f[19] = Get(*sheet, "take_man").empty() ? customer : Get(*sheet, "take_man");
    f[20] = CodeName("cert_type", Get(*sheet, "cert_type_id"));
    f[21] = Get(*sheet, "cert_num");
    f[24] = Get(*sheet, "app_end_date");
    f[25] = CodeName("b_sheet_stat", Get(*sheet, "stat"));
    ArrayListMsg row;
    for (const std::string& value : f)
        row.AddValue(value);
    ArrayListMsg rows;
    rows.AddValue(row);
    a.SetReturnCode(kSuccess);
    a.packet.AddParameter("rsp_msg", "处理成功");
    a.packet.AddParameter("alm_take_sheet_detail", rows);
}

} // namespace frontsim
