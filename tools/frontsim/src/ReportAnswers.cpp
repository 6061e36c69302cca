/*
 * Serves the report businesses 6007 (statement) and 2201 (statement confirmation) from demo data.
 * Take loads the statement rows and the starting confirmation dates once, when the object is
 * built. Install binds Statement and Confirm into a HandlerTable, and both then run on server
 * threads. m_lock guards the confirmation map, the injected failure and the customer source, so
 * tests can change them while requests are in flight. Reset puts the confirmation dates back to
 * what was loaded and clears any injected failure.
 */
#include "frontsim/ReportAnswers.h"

#include "frontsim/DemoData.h"
#include "frontsim/FixedFields.h"

#include "ArrayListMsg.h"
#include "HashtableMsg.h"

namespace frontsim {

namespace {

// Return code written on every successful answer from both businesses.
const char* const kSuccess = "00000000";

// Monthly names of the tables that have one.
std::string MonthlyName(const std::string& table)
{
    // A table missing from this list keeps its plain name in monthly answers. AcctSettleForward,
    // AcctSettleMatchFlow and AcctSettleFundInOutFlow are all answered under their usual names.
    static const char* const monthly[] = {"Title",          "AcctSettleRisk",    "AcctSettleFund",
                                          "AcctSettleFundDetail", "AcctSettleStorage", "AcctSettleDefer",
                                          "AcctSettleSurplus"};
    for (const char* m : monthly)
        if (table == m)
            return table + "Month";
    return table;
}

} // namespace

// Statement emits every table in this order, whether or not it has rows, and Take loads only these
// names.
const std::vector<std::string>& ReportAnswers::StatementTables()
{
    static const std::vector<std::string> tables{
        "Title",           "AcctSettleRisk",  "AcctSettleFund",    "AcctSettleFundDetail", "AcctSettleStorage",
        "AcctSettleForward", "AcctSettleDefer", "AcctSettleSurplus", "AcctSettleMatchFlow",
        "AcctSettleFundInOutFlow"};
    return tables;
}

ReportAnswers::ReportAnswers(const std::string& dataFile)
{
    DemoData data;
    // An empty path falls back to the default demo file. If Load returns nonzero, nothing is
    // taken, so every statement table goes out empty and no dates are confirmed.
    if (data.Load(dataFile.empty() ? DemoData::DefaultPath() : dataFile) == 0)
        Take(data);
}

ReportAnswers::ReportAnswers(const DemoData& data)
{
    Take(data);
}

void ReportAnswers::Take(const DemoData& data)
{
    for (const std::string& table : StatementTables()) {
        const std::string section = "report.6007." + table;
        // Rows are numbered from 1 and read until the first missing number, so a gap ends the
        // table. With keys 1, 2 and 4, only rows 1 and 2 load.
        for (int i = 1; data.Has(section, std::to_string(i)); ++i) {
            Row row;
            // A row text such as "a=1|b=2" becomes the ordered pairs (a,1) and (b,2). A piece with
            // no '=' is dropped, and only the first '=' splits, so "k=x=y" gives the value "x=y".
            for (const std::string& pair : Split(data.Get(section, std::to_string(i)), '|')) {
                const std::size_t eq = pair.find('=');
                if (eq != std::string::npos)
                    row.emplace_back(pair.substr(0, eq), pair.substr(eq + 1));
            }
            m_tables[table].push_back(std::move(row));
        }
    }
    for (const std::string& key : data.Keys("report.2201"))
        m_initialAffirm[data.Days(key)] = data.Get("report.2201", key);   // keys may be day marks
    m_exchDate = data.Get("GoldSession", "exch_date");
    // The loaded map is kept apart from the working copy so that Reset can restore it after
    // confirmations or SetAffirmDate change m_affirm.
    m_affirm = m_initialAffirm;
}

void ReportAnswers::Install(HandlerTable& handlers)
{
    handlers.SetBusiness("6007", [this](const ShortRequest& req, ShortAnswer& a) { Statement(req, a); });
    handlers.SetBusiness("2201", [this](const ShortRequest& req, ShortAnswer& a) { Confirm(req, a); });
}

void ReportAnswers::FailConfirm(const std::string& code, const std::string& msg)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_failCode = code;
    m_failMsg = msg;
}

void ReportAnswers::SetAffirmDate(const std::string& date, const std::string& affirmDate)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_affirm[date] = affirmDate;
}

std::string ReportAnswers::AffirmDate(const std::string& date) const
{
    std::lock_guard<std::mutex> g(m_lock);
    auto it = m_affirm.find(date);
    // An unknown date yields an empty string rather than an error.
    return it == m_affirm.end() ? std::string() : it->second;
}

void ReportAnswers::Reset()
{
    std::lock_guard<std::mutex> g(m_lock);
    m_affirm = m_initialAffirm;
    m_failCode.clear();
    m_failMsg.clear();
}

void ReportAnswers::SetCustomer(CustomerSource source)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_customer = std::move(source);
}

CustomerNames ReportAnswers::Customer() const
{
    // The source is copied under the lock and called after the lock is released. A callback that
    // reaches back into a locking member of this object would otherwise deadlock on the
    // non-recursive mutex.
    CustomerSource source;
    {
        std::lock_guard<std::mutex> g(m_lock);
        source = m_customer;
    }
    return source ? source() : CustomerNames();
}

void ReportAnswers::Statement(const ShortRequest& req, ShortAnswer& a) const
{
    const CustomerNames who = Customer();
    std::string date;
    req.packet.GetParameterVal("exch_date", date);
    // A six-character exch_date selects the monthly table names. Any other length, including a
    // missing parameter, keeps the daily names.
    const bool monthly = date.size() == 6;
    a.SetReturnCode(kSuccess);
    a.packet.AddParameter("oper_flag", 1);
    a.packet.AddParameter("rsp_msg", "处理成功");
    for (const std::string& table : StatementTables()) {
        HashtableMsg t;
        auto it = m_tables.find(table);
        if (it != m_tables.end()) {
            for (const Row& row : it->second) {
                const int r = t.AddRow();
                for (const auto& [k, v] : row) {
                    std::string value = v;
                    // Only the AcctSettleRisk table is rewritten, and only when the current
                    // customer supplies a non-empty value. Otherwise the stored demo value is sent
                    // unchanged.
                    if (table == "AcctSettleRisk" && k == "cust_abbr" && !who.name.empty())
                        value = who.name;
                    else if (table == "AcctSettleRisk" && k == "account_no" && !who.bankAccount.empty())
                        value = MaskAccountNo(who.bankAccount);
                    t.SetString(r, k, value);
                }
            }
        }
        // The table is added even when m_tables has no rows for it, so the client always receives
        // all ten tables.
        a.packet.AddParameter(monthly ? MonthlyName(table) : table, t);
    }
}

void ReportAnswers::Confirm(const ShortRequest& req, ShortAnswer& a)
{
    int operFlag = 0;
    std::string date;
    req.packet.GetParameterVal("oper_flag", operFlag);
    req.packet.GetParameterVal("affirm_date", date);
    // The lock is held for the whole answer because confirming changes m_affirm and reads the
    // failure fields.
    std::lock_guard<std::mutex> g(m_lock);
    // Only oper_flag 2 (confirm) can be failed by FailConfirm. Other flags, such as a query, still
    // succeed and report the stored date.
    if (operFlag == 2 && !m_failCode.empty()) {
        a.SetReturnCode(m_failCode);
        a.packet.AddParameter("oper_flag", operFlag);
        a.packet.AddParameter("rsp_msg", m_failMsg);
        return;
    }
    if (operFlag == 2)
        m_affirm[date] = m_exchDate.empty() ? date : m_exchDate;
    auto it = m_affirm.find(date);
    a.SetReturnCode(kSuccess);
    a.packet.AddParameter("oper_flag", operFlag);
    a.packet.AddParameter("rsp_msg", operFlag == 2 ? "日结单确认成功" : "处理成功");
    // The answer reports whatever is now stored for the requested date, or an empty string if
    // nothing is stored.
    a.packet.AddParameter("affirm_date", it == m_affirm.end() ? std::string() : it->second);
}

} // namespace frontsim
