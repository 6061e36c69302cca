/*
 * Window-free helpers for the risk and delivery pages. Validators return the first broken rule as
 * a Refusal, and converters turn answer records and tables into display texts and grid cells.
 * Small parsers handle the statement month text. The code-table look-ups read theHJTranHandler's
 * tables, and any code or name they cannot match is returned unchanged.
 */
#include "GoldRiskForms.h"

#include "CHJTranHandler.h"
#include "GoldRecords.h"
#include "GoldTextFunctions.h"
#include "GoldUiFunctions.h"

#include "ArrayListMsg.h"
#include "HashtableMsg.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

namespace goldrisk {

namespace {

// Accepts any mix of digits and points, including an empty text and several points, so callers add
// their own emptiness and whole-number checks.
bool DigitsAndPoints(const std::string& text)
{
    for (char c : text)
        if (!((c >= '0' && c <= '9') || c == '.'))
            return false;
    return true;
}

// A price: digits, at most one ".", at most two digits after it.
bool PriceForm(const std::string& text)
{
    // points counts dots, and decimals counts digits after the first dot. For example, "12.345"
    // fails at its third decimal and "1.2.3" fails at its second point, while "" and "5." pass.
    int points = 0;
    int decimals = 0;
    for (char c : text) {
        if (c == '.') {
            if (++points > 1)
                return false;
        } else if (c >= '0' && c <= '9') {
            if (points == 1 && ++decimals > 2)
                return false;
        } else {
            return false;
        }
    }
    return true;
}

// The leading whole number of a text of digits and points; saturates.
long long WholeNumber(const std::string& text)
{
    long long value = 0;
    for (char c : text) {
        // Reading stops at the first non-digit, so "12.9" reads as 12; the fraction is dropped,
        // not rounded.
        if (c < '0' || c > '9')
            break;
        // The bound is tested before multiplying, so a long run of digits returns LLONG_MAX
        // instead of overflowing. For example, a 25-digit quantity saturates and is then refused
        // as beyond INT_MAX.
        if (value > (LLONG_MAX - 9) / 10)
            return LLONG_MAX;
        value = value * 10 + (c - '0');
    }
    return value;
}

Refusal Refuse(const char* text, unsigned focus)
{
    Refusal r;
    r.text = text;
    r.focus = focus;
    return r;
}

std::string Field(const ArrayListMsg& row, int index)
{
    if (index < 0 || index >= row.size() || row.IsList(index))
        return std::string();
    return row.GetStringEx(index);
}

CString Cs(const std::string& s)
{
    return CString(s.c_str());
}

} // namespace

// ---- close-out trial ----------------------------------------------------

Refusal CheckTrial(const TrialInput& in)
{
    if (!in.contractChosen)
        return Refuse("合约代码没有选中", 1255);
    if (!in.sideChosen)
        return Refuse("平仓类型没有选中", 1089);
    // Emptiness is tested before format because the format helpers accept an empty text.
    if (in.price.empty())
        return Refuse("价格不能为空", 1090);
    if (in.quantity.empty())
        return Refuse("数量不能为空", 1091);
    if (!PriceForm(in.price))
        return Refuse("价格格式错误", 1090);
    // The range test uses the 64-bit value, so a quantity above INT_MAX is refused here before
    // WholeQuantity could clamp it.
    if (!DigitsAndPoints(in.quantity) || WholeNumber(in.quantity) > INT_MAX)
        return Refuse("数量格式错误", 1091);
    // Only the whole part is tested, so "0.5" is refused as zero even though it is not empty.
    if (WholeNumber(in.quantity) == 0)
        return Refuse("数量不能为0！", 1091);
    // The comparison is done in single precision, so "0.01" passes while "0.009" and "0.00" are
    // refused. PriceForm has already limited the text to two decimals.
    if (static_cast<float>(std::strtod(in.price.c_str(), nullptr)) < 0.01f)
        return Refuse("价格不能为0！", 1090);
    return Refusal();
}

const char* CoverSide(int sideIndex)
{
    // Any index other than 0, including a negative one, gives "s".
    return sideIndex == 0 ? "b" : "s";
}

int WholeQuantity(const std::string& quantity)
{
    const long long n = WholeNumber(quantity);
    // Clamps rather than wraps, in line with the INT_MAX limit that CheckTrial enforces.
    return n > INT_MAX ? INT_MAX : static_cast<int>(n);
}

TrialResults ReadTrial(const tagRsp4071& rsp)
{
    TrialResults r;
    r.fee = FormatMoney(Cs(rsp.cov_exch_fare), true);
    r.surplus = FormatMoney(Cs(rsp.cov_surplus), true);
    r.canUse = FormatMoney(Cs(rsp.can_use_bal), true);
    r.remainLong = Cs(rsp.remain_long);
    r.remainShort = Cs(rsp.remain_short);
    return r;
}

// ---- delivery application -----------------------------------------------

Refusal CheckDelivery(const DeliveryInput& in)
{
    if (!in.city)
        return Refuse("请选择提货城市", 1073);
    if (!in.store)
        return Refuse("请选择提货仓库", 1227);
    if (!in.person)
        return Refuse("请选择提货人", 1081);
    if (!in.certType)
        return Refuse("请选择证件类型", 1241);
    if (in.variety == nullptr)
        return Refuse("请选择交割品种", 1075);
    // An empty weight passes here and reads as 0, so the minimum test below refuses it unless the
    // minimum is 0 or less.
    if (!DigitsAndPoints(in.weight))
        return Refuse("提货重量格式错误", 1249);
    const long long weight = WholeNumber(in.weight);
    // The minimum and step are converted to whole numbers to match the whole weight. For example,
    // minimum 1000 and step 500 accept 1000, 1500 and 2000, and refuse 999 and 1200.
    const long long minimum = static_cast<long long>(in.variety->min_pickup);
    long long step = static_cast<long long>(in.variety->pickup_base);
    // A step below 1 is raised to 1 so the modulo below never divides by zero.
    if (step < 1)
        step = 1;
    if (weight < minimum)
        return Refuse("输入提货重量小于最小提货重量", 1249);
    if ((weight - minimum) % step != 0)
        return Refuse("输入提货重量不满足步长要求", 1249);
    if (in.certNum.empty())
        return Refuse("请输入证件编号", 1083);
    if (in.password.empty())
        return Refuse("密码不能为空", 1199);
    if (!DigitsAndPoints(in.password))
        return Refuse("密码必须为数字", 1199);
    if (in.confirm.empty())
        return Refuse("确认密码不能为空", 1230);
    if (!DigitsAndPoints(in.confirm))
        return Refuse("确认密码必须为数字", 1230);
    // Equality is checked only after both texts pass their own checks, so the focus lands on the
    // first field that is wrong.
    if (in.confirm != in.password)
        return Refuse("两次输入密码不一致", 1230);
    return Refusal();
}

CString WeightRuleText(const VarietyInfo& variety)
{
    CString text;
    text.Format("提货重量最小为%d克，且为%d的整数倍。", static_cast<int>(variety.min_pickup),
                static_cast<int>(variety.pickup_base));
    return text;
}

std::vector<CityInfo> CitiesOf(const HashtableMsg& table)
{
    std::vector<CityInfo> out;
    for (int r = 0; r < table.size(); ++r)
        out.push_back({table.GetString(r, "city_code"), table.GetString(r, "city_name"),
                       table.GetString(r, "all_stor_id"), table.GetString(r, "stor_id_default")});
    return out;
}

std::vector<StoreInfo> StoresOf(const HashtableMsg& table)
{
    std::vector<StoreInfo> out;
    for (int r = 0; r < table.size(); ++r)
        out.push_back({table.GetString(r, "stor_id"), table.GetString(r, "stor_name"), table.GetString(r, "addr"),
                       table.GetString(r, "tel"), table.GetString(r, "fax"), table.GetString(r, "link_man"),
                       table.GetString(r, "zip_code"), table.GetString(r, "use_variety_type"),
                       table.GetString(r, "is_take"), table.GetString(r, "city_code")});
    return out;
}

std::vector<std::string> StoreNamesOfCity(const std::vector<StoreInfo>& stores, const std::string& cityCode)
{
    std::vector<std::string> out;
    for (const StoreInfo& s : stores)
        if (s.city_code.find(cityCode) != std::string::npos && s.is_take == "1")
            out.push_back(s.stor_name);
    return out;
}

std::string StoreIdOfName(const std::vector<StoreInfo>& stores, const std::string& name)
{
    for (const StoreInfo& s : stores)
        if (s.stor_name == name)
            return s.stor_id;
    // When no store has this name, the name itself is returned unchanged.
    return name;
}

std::vector<std::string> CertTypeCodes(const std::string& field)
{
    std::vector<std::string> out;
    // The appended comma makes every piece end at a comma. For example, "1,,3" gives "1", "" and
    // "3".
    const std::string text = field + ",";
    std::size_t start = 0;
    for (std::size_t at = text.find(','); at != std::string::npos; at = text.find(',', start)) {
        out.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    return out;
}

std::string CertTypeCodeOfDesc(const std::string& desc)
{
    for (const CodeItem& item : theHJTranHandler.GetCodeTable(kCodeCertType))
        if (item.code_desc == desc)
            return item.code_id;
    return desc;
}

std::vector<CString> DeliveryRowCells(const HashtableMsg& table, int row, const std::vector<StoreInfo>& stores)
{
    auto get = [&](const char* key) { return Cs(table.GetString(row, key)); };
    CString store = get("stor_id");
    // The store id is replaced by its name from the loaded store list when one matches; otherwise
    // the id stays in the cell.
    for (const StoreInfo& s : stores)
        if (s.stor_id == store.GetString()) {
            store = Cs(s.stor_name);
            break;
        }
    return {
        get("local_sheet_no"),
        get("sheet_no"),
        VarietyName(get("variety_id")),
        get("app_amount"),
        get("city_code"),
        store,
        SheetStatName(get("stat")),
        FormatGoldDate(get("app_date")),
        FormatGoldTime(get("app_time")),
        FormatGoldDate(get("app_end_date")),
        FormatMoney(get("take_margin"), true),
        FormatGoldDate(get("cancel_date")),
        FormatGoldTime(get("cancel_time")),
        PickupTypeName(get("draw_type")),
        get("self_draw"),
        get("trade_draw"),
        get("take_man"),
        CertTypeDesc(get("cert_type_id")),
        get("cert_num"),
        get("rsp_msg"),
    };
}

// ---- forced liquidation -------------------------------------------------

CString FcOrderStateName(const CString& code)
{
    for (const CodeItem& item : theHJTranHandler.GetCodeTable(kCodeFcOrderState))
        if (item.code_id == code.GetString())
            return Cs(item.code_desc);
    return code;
}

CString RiskPercentText(const std::string& degree)
{
    // The degree is a fraction that is scaled to a percentage in single precision. Adding 0.0001
    // lifts a product that lands just under a hundredth boundary, so "%.2f" prints the intended
    // two decimals.
    float value = static_cast<float>(std::strtod(degree.c_str(), nullptr));
    value = value * 100.0f;
    value = value + 0.0001f;
    CString text;
    text.Format("%.2f%%", static_cast<double>(value));
    return text;
}

std::vector<CString> ForcedRowCells(const ArrayListMsg& row)
{
    auto at = [&](int i) { return Cs(Field(row, i)); };
    auto money = [&](int i) { return FormatMoney(at(i), true); };
    CString side = at(5);
    // Side codes other than "s" and "b" are shown as they arrive.
    if (side == "s")
        side = "卖";
    else if (side == "b")
        side = "买";
    // Row positions 10, 13, 14, 17, 18 and 23 to 25 are not shown. Money positions go through
    // FormatMoney, and position 9 goes through the order-state code table.
    return {
        at(4),     side,      money(6),  at(7),     at(8),     FcOrderStateName(at(9)), money(11), at(12),
        at(15),    at(16),    at(19),    money(20), money(21), RiskPercentText(Field(row, 22)), money(26),
        money(27),
    };
}

// ---- statements ---------------------------------------------------------

CString MonthText(const std::string& lastExchDate, int year, int month)
{
    CString text;
    // Only an eight-character date is sliced. For example, "20260315" gives "2026-03"; any other
    // length uses year and month, giving "2026-3" without padding.
    if (lastExchDate.size() == 8)
        text = Cs(lastExchDate.substr(0, 4) + "-" + lastExchDate.substr(4, 2));
    else
        text.Format("%d-%d", year, month);
    return text;
}

std::string MonthDateText(const CString& monthText)
{
    const std::string text = monthText.GetString();
    const std::size_t dash = text.find('-');
    // Without a dash the whole text is the year and the month is empty, so "2026" gives "2026".
    std::string year = text.substr(0, dash);
    std::string month = dash == std::string::npos ? std::string() : text.substr(dash + 1);
    // A one-digit month is padded so well-formed input always gives yyyymm. For example, "2026-3"
    // gives "202603", while "2026-03" is kept as it is.
    if (month.size() == 1)
        month = "0" + month;
    return year + month;
}

int MonthOfText(const CString& monthText)
{
    const std::string text = monthText.GetString();
    const std::size_t dash = text.find('-');
    // atoi reads the digits after the dash and stops at the first other character; a text with no
    // dash, or no digits after it, gives 0.
    return dash == std::string::npos ? 0 : std::atoi(text.c_str() + dash + 1);
}

} // namespace goldrisk
