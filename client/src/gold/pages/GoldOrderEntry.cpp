/*
 * Checks and builds gold orders ("4001"), and computes the texts and limits the order panel shows
 * from the customer answer "1020" and the fare answer "2040". An order key selects a row of
 * kKeyFields, whose market, side, offset, delivery and cover fields FillOrderRequest copies into
 * the request. CalcMaxQuantity combines available funds or holdings with the fares that FindFare
 * locates and CalcFare prices, with per-contract exceptions taken from ContractRules.
 */
#include "GoldOrderEntry.h"

#include "GoldTextFunctions.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace goldentry {

namespace {

// Columns are key, market, bs, offset, deli and cov, as FillOrderRequest reads them. The last row,
// with an empty key, is the fallback for any unknown key and must stay last.
const KeyFields kKeyFields[] = {
    {"4011", "00", "b", "", "", ""},  {"4012", "00", "s", "", "", ""},
    {"4021", "01", "b", "0", "", ""}, {"4022", "01", "s", "0", "", ""},
    {"4041", "02", "b", "0", "", ""}, {"4042", "02", "s", "0", "", ""},
    {"4043", "02", "s", "1", "", "1"}, {"4044", "02", "b", "1", "", "1"},
    {"4045", "02", "b", "", "1", ""}, {"4046", "02", "s", "", "1", ""},
    {"4047", "02", "b", "", "2", ""}, {"4048", "02", "s", "", "2", ""},
    {"", "02", "", "", "", ""},
};

bool IsDigits(const std::string& s)
{
    // Empty text is not a number, so both the whole part and any fraction of a price need at least
    // one digit.
    if (s.empty())
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

const ContractRule* RuleOf(const std::string& contract)
{
    for (const ContractRule& r : ContractRules())
        if (contract == r.contract)
            return &r;
    return nullptr;
}

bool PerThousand(const std::string& contract)
{
    const ContractRule* r = RuleOf(contract);
    return r && r->perThousand;
}

// Returns the index of the first row whose key column equals value, or -1.
int RowOf(const HashtableMsg& table, const char* key, const std::string& value)
{
    for (int i = 0; i < table.size(); ++i)
        if (table.GetString(i, key) == value)
            return i;
    return -1;
}

// A quotient as the 32-bit count it is shown as (0 for anything unusable).
int ToQuantity(double q)
{
    // Guards division results: a zero divisor gives infinity or NaN, and both become 0, e.g. zero
    // funds over zero fares.
    if (!std::isfinite(q))
        return 0;
    const double t = std::trunc(q);
    if (t < static_cast<double>(INT_MIN) || t > static_cast<double>(INT_MAX))
        return 0;
    const int n = static_cast<int>(t);
    // Truncates toward zero and clamps negatives, e.g. 31.9 gives 31 and -2.5 gives 0. Values
    // beyond the int range become 0 instead of wrapping.
    return n < 0 ? 0 : n;
}

} // namespace

const std::vector<ContractRule>& ContractRules()
{
    // perThousand divides the value-based fee and the contract value by 1000; spotBuyAdds106 adds
    // the "106" fees to the spot-buy divisor.
    static const std::vector<ContractRule> rules = {
        {"Ag99.9", true, false},
        {"Ag(T+D)", true, false},
        {"Pt99.95", false, true},
    };
    return rules;
}

bool IsOrderPrice(const std::string& text)
{
    // Accepts digits with an optional point, at most two decimals, and a value above zero. "12.5"
    // passes; ".5", "12.", "12.345", "-1" and "0.00" fail.
    if (text.empty() || text[0] == '.')
        return false;
    const std::size_t dot = text.find('.');
    const std::string whole = text.substr(0, dot);
    if (!IsDigits(whole))
        return false;
    if (dot != std::string::npos) {
        const std::string frac = text.substr(dot + 1);
        if (frac.empty() || frac.size() > 2 || !IsDigits(frac))
            return false;
    }
    return std::atof(text.c_str()) > 0;
}

long long ParseOrderQuantity(const std::string& text)
{
    // Allows at most 10 digits and a value within 1..INT_MAX. So "0" and "2147483648" give -1,
    // while "007" gives 7; -1 is the only failure value.
    if (!IsDigits(text) || text.size() > 10)
        return -1;
    const long long v = std::atoll(text.c_str());
    return v >= 1 && v <= INT_MAX ? v : -1;
}

bool IsPricelessKey(const std::string& key)
{
    // These are the four keys whose kKeyFields rows carry a delivery flag.
    return key == "4045" || key == "4046" || key == "4047" || key == "4048";
}

InputCheck CheckOrderInput(const OrderInput& in)
{
    // Missing-field checks come before format checks, so an empty quantity is reported before a
    // bad price. The 14-character limit applies even when the price box is disabled.
    if (in.contract.empty())
        return {"请选择合约代码", EInputField::Contract};
    if (in.exchTypeText.empty())
        return {"请选择交易方向", EInputField::ExchType};
    if (in.priceEnabled && in.price.empty())
        return {"请输入委托价格", EInputField::Price};
    if (in.quantity.empty())
        return {"请输入委托数量", EInputField::Quantity};
    if (in.price.size() > 14)
        return {"委托价格不能大于14个字符！", EInputField::Price};
    if (in.priceEnabled && !IsOrderPrice(in.price))
        return {"委托价格格式错误", EInputField::Price};
    if (ParseOrderQuantity(in.quantity) < 0)
        return {"委托数量格式错误", EInputField::Quantity};
    return {};
}

const KeyFields& OrderKeyFields(const std::string& key)
{
    for (const KeyFields& f : kKeyFields)
        if (key == f.key)
            return f;
    // An unknown key gets the last row: market "02" with every flag empty.
    return kKeyFields[sizeof kKeyFields / sizeof kKeyFields[0] - 1];
}

std::string MakeClientSerialNo(const std::string& userId, int second, int millisecond)
{
    char buf[32];
    // The widths pad with spaces, not zeros. User "U1", second 5 and millisecond 42 give "U1 5
    // 42"; a value too wide for its field just widens the text.
    std::snprintf(buf, sizeof buf, "%2d%3d", second, millisecond);
    return userId + buf;
}

void FillOrderRequest(tagReq4001& req, const std::string& key, const std::string& userId,
                      const std::string& serialNo, const std::string& contract, const std::string& priceText,
                      const std::string& quantityText)
{
    // Resets the whole request, so no field from an earlier order survives.
    req = tagReq4001();
    req.oper_flag = "1";
    req.client_serial_no = serialNo;
    req.acct_no = userId;
    req.cust_id = userId;
    req.prod_code = contract;
    // An empty price text sends 0, and an invalid quantity sends 0 rather than -1.
    req.entr_price = priceText.empty() ? 0 : std::atof(priceText.c_str());
    const long long qty = ParseOrderQuantity(quantityText);
    req.entr_amount = qty < 0 ? 0 : static_cast<int>(qty);
    req.match_type = "1";
    req.order_send_type = "1";
    const KeyFields& f = OrderKeyFields(key);
    req.b_market_id = f.market;
    req.bs = f.bs;
    req.offset_flag = f.offset;
    req.deli_flag = f.deli;
    req.cov_type = f.cov;
}

void ExchTypeRange(const std::string& market, int count, int& first, int& last)
{
    // An unknown market gives an empty range. The bounds are then clamped to count: e.g. "01" with
    // count 3 gives 2..3, and with count 1 gives 1..1.
    first = 0;
    last = 0;
    if (market == "00") {
        first = 0;
        last = 2;
    } else if (market == "01") {
        first = 2;
        last = 4;
    } else if (market == "02") {
        first = 4;
        last = count;
    }
    if (last > count)
        last = count;
    if (first > last)
        first = last;
}

const char* DefaultPriceField(const std::string& key)
{
    if (key == "4042" || key == "4044")
        return "ask1";
    if (key == "4041" || key == "4043")
        return "bid1";
    return "last";
}

std::string GetStorageAvailable(const tagRsp1020& rsp, const std::string& varietyId)
{
    // An empty result means the variety has no storage row, which is not the same as zero.
    const int row = RowOf(rsp.hlm_stor_info, "s_variety_id", varietyId);
    return row < 0 ? std::string() : rsp.hlm_stor_info.GetString(row, "s_can_use_amt");
}

std::string StorageText(const tagRsp1020& rsp, const ProdInfo& product)
{
    if (product.prod_code.empty())
        return {};
    // Storage is shown only for market "00", and for market "01" when variety_type is "3"; other
    // products get an empty text.
    if (!(product.market_id == "00" || (product.market_id == "01" && product.variety_type == "3")))
        return {};
    const std::string v = GetStorageAvailable(rsp, product.variety_id);
    if (v.empty())
        return "0 千克";
    char buf[64];
    // The available amount is divided by 1000 and shown with three decimals, e.g. "2500" gives
    // "2.500 千克". A missing row shows "0 千克".
    std::snprintf(buf, sizeof buf, "%.3f", std::atof(v.c_str()) / 1000);
    return std::string(buf) + " 千克";
}

std::string PositionText(const tagRsp1020& rsp, const ProdInfo& product)
{
    if (product.prod_code.empty())
        return {};
    std::string longs = "0", shorts = "0";
    // Forward products read the t5 table and deferred ones the td table. A missing row keeps both
    // counts at "0", giving "多:0  空:0", and other markets show nothing.
    if (product.market_id == "01") {
        const int row = RowOf(rsp.htm_t5_info, "t5_prod_code", product.prod_code);
        if (row >= 0) {
            longs = rsp.htm_t5_info.GetString(row, "t5_can_use_long");
            shorts = rsp.htm_t5_info.GetString(row, "t5_can_use_short");
        }
    } else if (product.market_id == "02") {
        const int row = RowOf(rsp.htm_td_info, "td_prod_code", product.prod_code);
        if (row >= 0) {
            longs = rsp.htm_td_info.GetString(row, "td_can_use_long");
            shorts = rsp.htm_td_info.GetString(row, "td_can_use_short");
        }
    } else {
        return {};
    }
    return "多:" + longs + "  空:" + shorts;
}

std::vector<std::string> ShownContracts(const std::string& value)
{
    CStringArray items;
    // Splits on "∧" and keeps the code before "｜" in items whose part after it is exactly "1",
    // e.g. "A｜1∧B｜0∧C" gives {"A"}. bar.size() is the byte length, so the multi-byte separator is
    // skipped whole.
    SplitCString(value.c_str(), "∧", items);
    std::vector<std::string> codes;
    const std::string bar = "｜";
    for (int i = 0; i < items.GetSize(); ++i) {
        const std::string item = CStringToStd(items[i]);
        const std::size_t at = item.find(bar);
        if (at == std::string::npos)
            continue;
        if (item.substr(at + bar.size()) == "1")
            codes.push_back(item.substr(0, at));
    }
    return codes;
}

FareRow FindFare(const ArrayListMsg& list, const std::string& contract, const std::string& feeCode)
{
    for (int i = 0; i < list.size(); ++i) {
        const ArrayListMsg row = list.GetValue(i);
        // The first row matching contract in column 0 and fee code in column 2 wins. With no
        // match, an empty FareRow makes CalcFare return 0.
        if (row.GetStringEx(0) == contract && row.GetStringEx(2) == feeCode)
            return {row.GetStringEx(0), row.GetStringEx(2), row.GetStringEx(4), row.GetStringEx(6)};
    }
    return {};
}

float CalcFare(const FareRow& row, double price, double measureUnit, const std::string& contract)
{
    if (row.value.empty())
        return 0.0f;
    const float v = static_cast<float>(std::atof(row.value.c_str()));
    const float p = static_cast<float>(price);
    const float m = static_cast<float>(measureUnit);
    // Mode "1" charges on value as v·price·unit, per thousand for listed contracts; e.g. v 1.5,
    // price 300, unit 1 on Ag99.9 gives 0.45. Mode "2" charges per unit, mode "3" a fixed amount,
    // and any other mode nothing, all in float.
    if (row.mode == "1") {
        float fee = v * p * m;
        if (PerThousand(contract))
            fee /= 1000.0f;
        return fee;
    }
    if (row.mode == "2")
        return v * m;
    if (row.mode == "3")
        return v;
    return 0.0f;
}

int CalcMaxQuantity(const MaxQuantityInput& in)
{
    static const tagRsp1020 noCustomer;
    static const tagRsp2040 noFares;
    // Null inputs use empty static answers, so every lookup finds nothing and the result is 0.
    const tagRsp1020& c = in.customer ? *in.customer : noCustomer;
    const tagRsp2040& fares = in.fares ? *in.fares : noFares;
    const std::string& code = in.contract;
    const double price = in.price;
    const double unit = in.product.measure_unit;

    const std::string storage = GetStorageAvailable(c, in.product.variety_id);
    const double s = storage.empty() ? 0 : std::atof(storage.c_str());
    const double f = std::atof(c.r_surplus.c_str());
    double a = std::atof(c.f_can_use_bal.c_str());
    // Only a floating loss reduces the usable balance; a floating gain is not added. E.g. balance
    // 10000 with surplus -500 gives 9500.
    if (f <= 0)
        a += f;
    double v = price * unit;
    if (PerThousand(code))
        v /= 1000;
    auto fee = [&](const char* feeCode, const ArrayListMsg& list) -> float {
        return CalcFare(FindFare(list, code, feeCode), price, unit, code);
    };
    const ArrayListMsg& m = fares.alm_m_fare_list;
    const ArrayListMsg& b = fares.alm_b_fare_list;
    const std::string& market = in.product.market_id;
    const std::string& k = in.key;

    double q = 0;
    if (market == "00") {
        if (k == "4011") {
            // A spot buy divides funds by the contract value plus the "101" fees from both lists.
            // E.g. funds 9500, value 300 and fees 0.45 and 0.30 give 9500/300.75, about 31.6,
            // shown as 31.
            double divisor = v + fee("101", m) + fee("101", b);
            const ContractRule* rule = RuleOf(code);
            if (rule && rule->spotBuyAdds106)
                divisor += fee("106", m) + fee("106", b);
            q = a / divisor;
        } else if (k == "4012") {
            // A spot sell is bounded by stock; a unit of 0 gives infinity or NaN, which ToQuantity
            // turns into 0.
            q = s / unit;
        }
    } else if (market == "01") {
        // Market "01" divides by fees only, whatever the key, and takes "105" only from the second
        // list.
        q = a / (static_cast<double>(fee("103", m)) + fee("103", b) + fee("105", b));
    } else if (market == "02") {
        if (k == "4041" || k == "4042") {
            q = a / (static_cast<double>(fee("103", m)) + fee("103", b) + fee("105", m) + fee("105", b));
        } else if (k == "4043" || k == "4044") {
            // Closing keys take the usable long (4043) or short (4044) count from the contract's
            // first td row, with no funds check. Other keys in market "02" give 0.
            for (int i = 0; i < c.htm_td_info.size(); ++i) {
                if (c.htm_td_info.GetString(i, "td_prod_code") == code) {
                    q = std::atoi(c.htm_td_info.GetString(i, k == "4043" ? "td_can_use_long" : "td_can_use_short")
                                      .c_str());
                    break;
                }
            }
        }
    }
    return ToQuantity(q);
}

} // namespace goldentry
