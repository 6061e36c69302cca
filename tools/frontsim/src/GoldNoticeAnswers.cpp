/*
 * Answers three business codes, 3099, 3064 and 8031, from risk and bulletin data loaded out of a
 * DemoData source: a risk degree and grade, a list of risk notices and a list of member bulletins.
 * Every request is counted and kept per key, so tests can read it back through Requests and
 * LastParam. Per-key Drop and Refuse settings, together with the degree and notice-row overrides,
 * change later answers until Reset restores the loaded degree and clears them. All state sits
 * behind m_lock, and Answer holds it for the whole reply.
 */
#include "frontsim/GoldNoticeAnswers.h"

#include "frontsim/DemoData.h"

#include "ArrayListMsg.h"

namespace frontsim {

namespace {

const char* const kSuccess = "00000000";

// Keeps as many cells as the text has, with no fixed width.
GoldNoticeAnswers::Row SplitRow(const std::string& text)
{
    GoldNoticeAnswers::Row row;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = text.find('|', start);
        row.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos)
            return row;
        start = bar + 1;
    }
}

// Stops at the first missing numbered key.
std::vector<GoldNoticeAnswers::Row> ReadRows(const DemoData& data, const char* section)
{
    std::vector<GoldNoticeAnswers::Row> rows;
    for (int i = 1; data.Has(section, std::to_string(i)); ++i)
        rows.push_back(SplitRow(data.Get(section, std::to_string(i))));
    return rows;
}

// Sends every cell of each row, so rows of different lengths give records of different lengths.
ArrayListMsg ToList(const std::vector<GoldNoticeAnswers::Row>& rows)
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

} // namespace

bool GoldNoticeAnswers::Load(const std::string& path)
{
    DemoData data;
    return data.Load(path) == 0 && Load(data);
}

// A missing degree or grade falls back to 0.5 or 1. The loaded degree is remembered so Reset can
// restore it after SetRiskDegree. This overload always returns true, so only the file load can
// fail.
bool GoldNoticeAnswers::Load(const DemoData& data)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_loadedDegree = data.Get("gold.risk", "degree", "0.5");
    m_degree = m_loadedDegree;
    m_grade = data.Get("gold.risk", "grade", "1");
    m_notices = ReadRows(data, "gold.risk.notices");
    m_bulletins = ReadRows(data, "gold.bulletins.member");
    return true;
}

void GoldNoticeAnswers::Install(HandlerTable& handlers)
{
    // Each lambda captures this and its key as a string, so the object must outlive the handlers.
    for (const char* key : {"3099", "3064", "8031"}) {
        const std::string k = key;
        handlers.SetBusiness(k, [this, k](const ShortRequest& req, ShortAnswer& a) { Answer(k, req, a); });
    }
}

void GoldNoticeAnswers::SetRiskDegree(const std::string& degree)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_degree = degree;
}

void GoldNoticeAnswers::SetNoticeRows(int rows)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_noticeRows = rows;
}

void GoldNoticeAnswers::Refuse(const std::string& key, const std::string& code, const std::string& msg)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_refused[key] = {code, msg};
}

void GoldNoticeAnswers::Drop(const std::string& key)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_dropped.insert(key);
}

// The notice count returns to 1, so a 3064 answer after Reset sends a single notice.
void GoldNoticeAnswers::Reset()
{
    std::lock_guard<std::mutex> g(m_lock);
    m_degree = m_loadedDegree;
    m_noticeRows = 1;
    m_refused.clear();
    m_dropped.clear();
    m_counts.clear();
    m_last.clear();
}

int GoldNoticeAnswers::Requests(const std::string& key) const
{
    std::lock_guard<std::mutex> g(m_lock);
    auto it = m_counts.find(key);
    return it == m_counts.end() ? 0 : it->second;
}

// Returns an empty string when no request for the key has arrived yet.
std::string GoldNoticeAnswers::LastParam(const std::string& key, const std::string& name) const
{
    std::lock_guard<std::mutex> g(m_lock);
    auto it = m_last.find(key);
    std::string v;
    if (it != m_last.end())
        it->second.GetParameterVal(name, v);
    return v;
}

std::vector<GoldNoticeAnswers::Row> GoldNoticeAnswers::MemberBulletins() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_bulletins;
}

std::vector<GoldNoticeAnswers::Row> GoldNoticeAnswers::Notices() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_notices;
}

// The request is recorded before the checks, so dropped and refused requests are still counted; a
// drop wins over a refusal for the same key.
void GoldNoticeAnswers::Answer(const std::string& key, const ShortRequest& req, ShortAnswer& a)
{
    std::lock_guard<std::mutex> g(m_lock);
    ++m_counts[key];
    m_last[key] = req.packet;
    if (m_dropped.count(key)) {
        a.fault.kind = EFault::Close;
        return;
    }
    CTradePacket& p = a.packet;
    if (auto it = m_refused.find(key); it != m_refused.end()) {
        a.SetReturnCode(it->second.first);
        p.AddParameter("rsp_msg", it->second.second);
        return;
    }
    a.SetReturnCode(kSuccess);
    if (key == "3099") {
        p.AddParameter("oper_flag", 0);
        p.AddParameter("risk_degree", m_degree);
        p.AddParameter("risk_grade", m_grade);
        p.AddParameter("rsp_msg", std::string("成功"));
    } else if (key == "3064") {
        std::vector<Row> rows;
        // Sends the first m_noticeRows notices, capped at the loaded count; a zero or negative
        // setting sends an empty list.
        for (int i = 0; i < m_noticeRows && i < static_cast<int>(m_notices.size()); ++i)
            rows.push_back(m_notices[static_cast<std::size_t>(i)]);
        p.AddParameter("oper_flag", 2);
        p.AddParameter("alm_result", ToList(rows));
        p.AddParameter("rsp_msg", std::string("成功"));
    } else {
        std::string id;
        std::string title;
        std::string from;
        std::string to;
        req.packet.GetParameterVal("bulletin_id", id);
        req.packet.GetParameterVal("title", title);
        req.packet.GetParameterVal("s_exch_date", from);
        req.packet.GetParameterVal("e_exch_date", to);
        std::vector<Row> rows;
        // Each filter applies only when its request parameter is non-empty. The id must match cell
        // 0 exactly, the title must occur within cell 1, and the first eight characters of cell 3
        // must fall within the date bounds. Dates are compared as strings, so the bounds must use
        // the same fixed-width form. Rows with fewer than four cells are skipped.
        for (const Row& row : m_bulletins) {
            if (row.size() < 4)
                continue;
            const std::string date = row[3].substr(0, 8);
            if ((id.empty() || row[0] == id) && (title.empty() || row[1].find(title) != std::string::npos) &&
                (from.empty() || date >= from) && (to.empty() || date <= to))
                rows.push_back(row);
        }
        p.AddParameter("oper_flag", 1);
        p.AddParameter("rsp_msg", std::string("成功"));
        p.AddParameter("alm_result", ToList(rows));
    }
}

} // namespace frontsim
