// GoldOrderEntry - the order entry's plain work: the input check, the order
// request of each exchange type, the client serial number, the exchange
// types of a market, the default price, the storage and position texts and
// the largest quantity the funds allow.
//
// CheckOrderInput (first failure wins; the message and the field to focus):
//   no contract            "请选择合约代码"
//   no exchange type       "请选择交易方向"
//   enabled price empty    "请输入委托价格"
//   quantity empty         "请输入委托数量"
//   price over 14 bytes    "委托价格不能大于14个字符！"        (price)
//   enabled price not a positive decimal with at most two decimals
//                          "委托价格格式错误"                  (price)
//   quantity not digits only, below 1 or beyond 2147483647
//                          "委托数量格式错误"                  (quantity)
// A disabled price (delivery and neutral-warehouse types) is not checked and
// goes out as 0.
//
// The order request (FillOrderRequest), command key = exchange code:
//   oper_flag "1" (text), client_serial_no, acct_no = cust_id = user id,
//   prod_code, entr_price, entr_amount, match_type and order_send_type "1",
//   and by key (OrderKeyFields):
//     4011 00 b | 4012 00 s | 4021 01 b off 0 | 4022 01 s off 0 |
//     4041 02 b off 0 | 4042 02 s off 0 | 4043 02 s off 1 cov 1 |
//     4044 02 b off 1 cov 1 | 4045 02 b deli 1 | 4046 02 s deli 1 |
//     4047 02 b deli 2 | 4048 02 s deli 2 | any other key: market 02 only
//   every other field empty.
// MakeClientSerialNo(user, second, millisecond): user + "%2d%3d".
//
// Maximum quantity (CalcMaxQuantity): fees in single precision from the fare
// rows (column 0 contract, 2 fee code, 4 mode, 6 value; mode "1" value x
// price x unit, "2" value x unit, "3" value, else 0), unit value and mode-1
// fees divided by 1000 for the contracts of the per-thousand table,
// "Pt99.95" adding the "106" fees to a spot buy; quotients in double
// precision, truncated to 32 bits; anything negative, not finite or out of
// range gives 0.  The contract-specific rules are the table kContractRules.
//
// Threading: plain code.
#pragma once

#include "GoldCacheTypes.h"
#include "GoldRecords.h"

#include <string>
#include <vector>

namespace goldentry {

enum class EInputField { None, Contract, ExchType, Price, Quantity };

struct OrderInput {
    std::string contract;
    std::string exchTypeText;   // empty: nothing selected
    bool priceEnabled = true;
    std::string price;
    std::string quantity;
};

struct InputCheck {
    std::string message;        // empty: the input is good
    EInputField field = EInputField::None;
    bool Ok() const { return message.empty(); }
};

InputCheck CheckOrderInput(const OrderInput& in);

// Price text: digits with at most one "." followed by one or two digits,
// not starting with "."; value above 0.
bool IsOrderPrice(const std::string& text);
// Quantity text: digits only, 1 to 2147483647; the value or -1.
long long ParseOrderQuantity(const std::string& text);

// The exchange codes whose price is disabled.
bool IsPricelessKey(const std::string& key);

struct KeyFields {
    const char* key;
    const char* market;
    const char* bs;
    const char* offset;
    const char* deli;
    const char* cov;
};
// The fields of a command key (the last, keyless row for any other key).
const KeyFields& OrderKeyFields(const std::string& key);

std::string MakeClientSerialNo(const std::string& userId, int second, int millisecond);

void FillOrderRequest(tagReq4001& req, const std::string& key, const std::string& userId,
                      const std::string& serialNo, const std::string& contract, const std::string& priceText,
                      const std::string& quantityText);

// exch_code table positions of a market: [first, last) clipped to count.
void ExchTypeRange(const std::string& market, int count, int& first, int& last);

// Which quotation price a key defaults to: "ask1", "bid1" or "last".
const char* DefaultPriceField(const std::string& key);

// Texts of the customer answer.
std::string GetStorageAvailable(const tagRsp1020& rsp, const std::string& varietyId);
std::string StorageText(const tagRsp1020& rsp, const ProdInfo& product);
std::string PositionText(const tagRsp1020& rsp, const ProdInfo& product);

// The shown contract codes of a user quotation list ("code｜1∧...").
std::vector<std::string> ShownContracts(const std::string& value);

struct FareRow {
    std::string contract;
    std::string feeCode;
    std::string mode;
    std::string value;
};
// The row of a fare list for the contract and fee code (empty when none).
FareRow FindFare(const ArrayListMsg& list, const std::string& contract, const std::string& feeCode);
float CalcFare(const FareRow& row, double price, double measureUnit, const std::string& contract);

struct ContractRule {
    const char* contract;
    bool perThousand;     // unit value and mode-1 fees / 1000
    bool spotBuyAdds106;  // spot buys add the "106" fees
};
const std::vector<ContractRule>& ContractRules();

struct MaxQuantityInput {
    std::string contract;
    ProdInfo product;
    std::string key;
    double price = 0;
    const tagRsp1020* customer = nullptr;
    const tagRsp2040* fares = nullptr;
};
int CalcMaxQuantity(const MaxQuantityInput& in);

} // namespace goldentry
