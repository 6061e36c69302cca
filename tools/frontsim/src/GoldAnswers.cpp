/*
 * Serves canned replies for a set of business codes from a loaded GoldDemoData. Install binds each
 * code in a HandlerTable to Login, to a fixed success reply, or to Download. Test controls
 * (refusal, failing keys, copy count, version, customer source) are written under m_lock by the
 * setters and copied out by the handlers, so they can change while requests are being answered.
 * Login and Download share the row helpers and Copies, so one copy count multiplies the code and
 * product rows in both the list and the table form. Reset restores the controls but keeps the
 * customer source.
 */
#include "frontsim/GoldAnswers.h"

#include "ArrayListMsg.h"
#include "HashtableMsg.h"

namespace frontsim {

namespace {

const char* const kSuccess = "00000000";

const char* const kProductColumns[] = {"prod_code",         "prod_name",         "variety_type", "variety_id",
                                       "tick",              "upper_limit_value", "lower_limit_value",
                                       "active_flag",       "exch_unit",         "measure_unit", "market_id"};
const char* const kVarietyColumns[] = {"variety_id", "name",       "abbr",        "variety_type",
                                       "min_pickup", "pickup_base", "weight_unit", "destroy_flag"};
const char* const kCodeColumns[] = {"code_type", "code_id", "code_desc"};
const char* const kStoreColumns[] = {"stor_id",  "stor_name", "addr",             "tel",     "fax",
                                     "link_man", "zip_code",  "use_variety_type", "is_take", "city_code"};
const char* const kCityColumns[] = {"city_code", "city_name", "all_stor_id", "stor_id_default"};

// Starts from an empty string, so a lookup that writes nothing yields an empty value.
std::string Param(const CTradePacket& p, const char* key)
{
    std::string v;
    p.GetParameterVal(key, v);
    return v;
}

// Reads past the end of a short row as an empty cell, so rows with fewer cells than the column
// count still give full-width records.
std::string Cell(const GoldDemoData::Row& row, std::size_t i)
{
    return i < row.size() ? row[i] : std::string();
}

// Emits exactly `columns` cells per row: extra cells are dropped and missing ones become empty.
// For example, a two-cell code row with columns 3 gives [a, b, ""].
ArrayListMsg ToList(const std::vector<GoldDemoData::Row>& rows, std::size_t columns)
{
    ArrayListMsg list;
    for (const auto& row : rows) {
        ArrayListMsg r;
        for (std::size_t i = 0; i < columns; ++i)
            r.AddValue(Cell(row, i));
        list.AddValue(r);
    }
    return list;
}

// Builds the table form of the same rows, with one table row per data row and each cell stored
// under the column name at the same index. The column array must therefore follow the cell order
// of the data rows.
template <std::size_t N>
HashtableMsg ToTable(const std::vector<GoldDemoData::Row>& rows, const char* const (&columns)[N])
{
    HashtableMsg table;
    for (const auto& row : rows) {
        const int r = table.AddRow();
        for (std::size_t i = 0; i < N; ++i)
            table.SetString(r, columns[i], Cell(row, i));
    }
    return table;
}

// Repeats the whole row set `copies` times. Copy 0 is untouched, and copy k gets "-k" appended to
// one key cell (cell 0 when suffixFirst, else cell 1), so repeated keys stay distinct. For
// example, copies 3 with a product row "P1" gives P1, P1-1, P1-2. A count below 1 gives no rows,
// and empty rows are copied unchanged.
std::vector<GoldDemoData::Row> Copies(const std::vector<GoldDemoData::Row>& rows, int copies, bool suffixFirst)
{
    std::vector<GoldDemoData::Row> out;
    for (int k = 0; k < copies; ++k) {
        // Takes each row by value so the suffix changes the copy, not the source data.
        for (GoldDemoData::Row row : rows) {
            if (k > 0 && !row.empty()) {
                const std::size_t col = suffixFirst ? 0 : 1;
                if (col < row.size())
                    row[col] += "-" + std::to_string(k);
            }
            out.push_back(std::move(row));
        }
    }
    return out;
}

} // namespace

// m_version is read from m_data after the move, which relies on m_data being declared before
// m_version in the class.
GoldAnswers::GoldAnswers(GoldDemoData data) : m_data(std::move(data)), m_version(m_data.Session("version")) {}

// The handlers capture this, so the object must outlive any use of the handler table.
void GoldAnswers::Install(HandlerTable& handlers)
{
    handlers.SetBusiness("8001", [this](const ShortRequest& req, ShortAnswer& a) { Login(req, a); });
    // Answers success with oper_flag 1 and nothing else, whatever the request holds.
    handlers.SetBusiness("8002", [](const ShortRequest&, ShortAnswer& a) {
        a.SetReturnCode(kSuccess);
        a.packet.AddParameter("oper_flag", 1);
    });
    for (const char* key : {"1001", "1002", "1004", "1006", "1007"}) {
        const std::string k = key;
        // Each download lambda captures its own key as a string, so every code reaches Download
        // with its own name.
        handlers.SetBusiness(k, [this, k](const ShortRequest&, ShortAnswer& a) { Download(k, a); });
    }
}

void GoldAnswers::SetCustomer(CustomerSource source)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_customer = std::move(source);
}

void GoldAnswers::RefuseLogin(const std::string& code, const std::string& msg)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_refuseCode = code;
    m_refuseMsg = msg;
}

void GoldAnswers::FailDownload(const std::string& key)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_failing.insert(key);
}

// Clamps to at least one copy, so zero or negative values still send the rows once.
void GoldAnswers::SetTableCopies(int copies)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_copies = copies < 1 ? 1 : copies;
}

void GoldAnswers::SetVersion(const std::string& version)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_version = version;
}

std::string GoldAnswers::Version() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_version;
}

// Puts every control back to its starting state and reloads the version from the session data. The
// customer source set by SetCustomer is kept.
void GoldAnswers::Reset()
{
    std::lock_guard<std::mutex> g(m_lock);
    m_refuseCode.clear();
    m_refuseMsg.clear();
    m_failing.clear();
    m_copies = 1;
    m_version = m_data.Session("version");
}

bool GoldAnswers::Failing(const std::string& key) const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_failing.count(key) != 0;
}

// Copies all controls in one locked block and then builds the answer unlocked, so one reply sees a
// consistent set even if a setter runs meanwhile.
void GoldAnswers::Login(const ShortRequest& req, ShortAnswer& a)
{
    std::string refuseCode, refuseMsg, version;
    int copies = 1;
    CustomerSource customer;
    {
        std::lock_guard<std::mutex> g(m_lock);
        customer = m_customer;
        refuseCode = m_refuseCode;
        refuseMsg = m_refuseMsg;
        version = m_version;
        copies = m_copies;
    }
    // A refusal carries only the return code and rsp_msg; no session fields or lists are added.
    if (!refuseCode.empty()) {
        a.SetReturnCode(refuseCode);
        a.packet.AddParameter("rsp_msg", refuseMsg);
        return;
    }
    a.SetReturnCode(kSuccess);
    CTradePacket& p = a.packet;
    p.AddParameter("rsp_msg", std::string("登录成功"));
    p.AddParameter("oper_flag", 1);
    for (const char* key : {"member_id", "member_name", "branch_id", "branch_name", "acct_type", "user_id",
                            "sys_date", "exch_date", "exch_time", "last_exch_date", "m_sys_stat",
                            "b_sys_stat"})
        p.AddParameter(key, m_data.Session(key));
    // The customer source wins only when it is set and yields a non-empty name; otherwise the
    // session's user_name is used.
    std::string userName = customer ? customer().name : std::string();
    if (userName.empty())
        userName = m_data.Session("user_name");
    p.AddParameter("user_name", userName);
    p.AddParameter("version", version);
    p.AddParameter("no_affirm_rpt_num", m_data.Session("no_affirm_rpt_num"));

    // Tables go out when the client asks with is_down_para "1" or when its ver_num differs from
    // the current version. For example, ver_num "3" against version "4" sends them, while equal
    // versions with is_down_para "0" send three empty lists. The column counts 3, 11 and 8 match
    // the code, product and variety column arrays.
    const bool withTables = Param(req.packet, "is_down_para") == "1" || Param(req.packet, "ver_num") != version;
    ArrayListMsg empty;
    p.AddParameter("alm_code_table_list", withTables ? ToList(Copies(m_data.codeRows, copies, false), 3) : empty);
    p.AddParameter("alm_prod_code_list", withTables ? ToList(Copies(m_data.products, copies, true), 11) : empty);
    p.AddParameter("alm_variety_list", withTables ? ToList(m_data.varieties, 8) : empty);

    // The take-man and unread-bulletin lists each hold one fixed entry; only the take-man name
    // follows the resolved user name.
    ArrayListMsg takeMan;
    ArrayListMsg person;
    person.AddValue(userName);
    person.AddValue(std::string("s"));
    person.AddValue(std::string("110101199001011234"));
    takeMan.AddValue(person);
    p.AddParameter("alm_take_man_list", takeMan);
    ArrayListMsg bulletins;
    ArrayListMsg bulletin;
    bulletin.AddValue(std::string("B0001"));
    bulletin.AddValue(std::string("交易时间调整通知"));
    bulletins.AddValue(bulletin);
    p.AddParameter("alm_noread_bulletin_list", bulletins);
}

// A key marked by FailDownload answers with return code HJ000001 and no table. Failing locks
// m_lock itself, so it runs before, not inside, the locked block that reads the copy count.
void GoldAnswers::Download(const std::string& key, ShortAnswer& a)
{
    if (Failing(key)) {
        a.SetReturnCode("HJ000001");
        a.packet.AddParameter("rsp_msg", std::string("下载失败"));
        return;
    }
    int copies = 1;
    {
        std::lock_guard<std::mutex> g(m_lock);
        copies = m_copies;
    }
    a.SetReturnCode(kSuccess);
    CTradePacket& p = a.packet;
    p.AddParameter("oper_flag", 1);
    // Only code rows and products are multiplied by the copy count; varieties, stores and cities
    // are sent once. A key outside these five still gets success with no table.
    if (key == "1001")
        p.AddParameter("htm_code_list", ToTable(Copies(m_data.codeRows, copies, false), kCodeColumns));
    else if (key == "1002")
        p.AddParameter("htm_prod_code", ToTable(Copies(m_data.products, copies, true), kProductColumns));
    else if (key == "1004")
        p.AddParameter("htm_variety_list", ToTable(m_data.varieties, kVarietyColumns));
    else if (key == "1006")
        p.AddParameter("htm_stor_info", ToTable(m_data.stores, kStoreColumns));
    else if (key == "1007")
        p.AddParameter("htm_code_list", ToTable(m_data.cities, kCityColumns));
    p.AddParameter("rsp_msg", std::string("成功"));
}

} // namespace frontsim
