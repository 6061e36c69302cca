// GoldRiskForms - the checks, conversions and list rules of the forced-
// liquidation query, the statements, the delivery application and the
// close-out trial calculation, without a window: the pages read their
// controls into these inputs and show what comes back.
//
// Checks give the first failing rule as a Refusal (message text and the
// control id that gets the focus); an empty Refusal means every rule passed.
//
// Close-out trial (CheckTrial), in order: contract chosen "合约代码没有选中"
// (1255), side chosen "平仓类型没有选中" (1089), price not empty
// "价格不能为空" (1090), quantity not empty "数量不能为空" (1091), price of
// digits with at most one "." and at most 2 decimals "价格格式错误" (1090),
// quantity of digits and "." only "数量格式错误" (1091), quantity as a whole
// number not 0 "数量不能为0！" (1091), price in single precision at least
// 0.01 "价格不能为0！" (1090).  A whole quantity beyond the range of the
// request's integer field is refused as "数量格式错误" rather than sent
// wrapped.  CoverSide(0) "b" (延期平空仓), CoverSide(1) "s" (延期平多仓).
//
// Delivery application (CheckDelivery), in order: city "请选择提货城市"
// (1073), store "请选择提货仓库" (1227), person "请选择提货人" (1081),
// certificate type "请选择证件类型" (1241), variety "请选择交割品种" (1075),
// weight of digits and "." "提货重量格式错误" (1249; empty passes), the
// whole weight (empty 0) not below the variety's whole minimum
// "输入提货重量小于最小提货重量" (1249), weight minus minimum a multiple of
// the whole step "输入提货重量不满足步长要求" (1249), certificate number
// "请输入证件编号" (1083), password "密码不能为空" / "密码必须为数字" (1199),
// confirmation "确认密码不能为空" / "确认密码必须为数字" (1230), equal
// "两次输入密码不一致" (1230).  A step below 1 counts as 1 (every whole
// weight from the minimum on is a multiple); weights are read as 64-bit
// whole numbers, so no typed length overflows.
//
// Lists: CitiesOf / StoresOf read the "1007" and "1006" tables by column;
// StoreNamesOfCity gives, in list order, the names of the stores whose
// city_code text contains the city code and whose is_take is "1";
// CertTypeCodes(field) splits field + "," into the pieces each "," ends
// (an empty field gives one empty code).
//
// Grid rows: ForcedRowCells (16 cells of a "3069" row list by position:
// 4 5 6 7 8 9 11 12 15 16 19 20 21 22 26 27; a position the row lacks, or
// one that is itself a list, reads empty) and DeliveryRowCells (20 cells of
// a "5101" table row by key).  RiskPercentText("0.85") "85.00%": the text in
// single precision times 100 plus 0.0001, "%.2f%%".
//
// Statements: MonthText(lastExchDate, year, month) is the month edit's
// first text ("2026-03" from "20260315", else "%d-%d"); MonthDateText
// ("2026-3") "202603" (the month after "-" with a leading "0" when it is
// one character); MonthOfText("2026-3") 3.
//
// Threading: plain functions; the look-ups read the gold handler's tables.
#pragma once

#include "CString.h"
#include "GoldCacheTypes.h"

#include <string>
#include <vector>

class ArrayListMsg;
class HashtableMsg;
struct tagRsp4071;

namespace goldrisk {

struct Refusal {
    const char* text = nullptr;
    unsigned focus = 0;
    explicit operator bool() const { return text != nullptr; }
};

// ---- close-out trial ----------------------------------------------------
struct TrialInput {
    bool contractChosen = false;
    bool sideChosen = false;
    std::string price;
    std::string quantity;
};
Refusal CheckTrial(const TrialInput& in);
const char* CoverSide(int sideIndex);
int WholeQuantity(const std::string& quantity);

// The five result texts in label order: fee (1092), profit or loss (1257),
// available funds (1094), remaining long (1095), remaining short (1096).
struct TrialResults {
    CString fee, surplus, canUse, remainLong, remainShort;
};
TrialResults ReadTrial(const tagRsp4071& rsp);

// ---- delivery application -----------------------------------------------
struct CityInfo {
    std::string city_code, city_name, all_stor_id, stor_id_default;
};
struct StoreInfo {
    std::string stor_id, stor_name, addr, tel, fax, link_man, zip_code, use_variety_type, is_take, city_code;
};

struct DeliveryInput {
    bool city = false, store = false, person = false, certType = false;
    const VarietyInfo* variety = nullptr;   // found by the chosen name
    std::string weight, certNum, password, confirm;
};
Refusal CheckDelivery(const DeliveryInput& in);
CString WeightRuleText(const VarietyInfo& variety);

std::vector<CityInfo> CitiesOf(const HashtableMsg& table);
std::vector<StoreInfo> StoresOf(const HashtableMsg& table);
std::vector<std::string> StoreNamesOfCity(const std::vector<StoreInfo>& stores, const std::string& cityCode);
std::string StoreIdOfName(const std::vector<StoreInfo>& stores, const std::string& name);
std::vector<std::string> CertTypeCodes(const std::string& field);
// code_desc -> code_id of the cert_type table (the text itself when none).
std::string CertTypeCodeOfDesc(const std::string& desc);

std::vector<CString> DeliveryRowCells(const HashtableMsg& table, int row, const std::vector<StoreInfo>& stores);

// ---- forced liquidation -------------------------------------------------
std::vector<CString> ForcedRowCells(const ArrayListMsg& row);
CString RiskPercentText(const std::string& degree);
CString FcOrderStateName(const CString& code);

// ---- statements ---------------------------------------------------------
CString MonthText(const std::string& lastExchDate, int year, int month);
std::string MonthDateText(const CString& monthText);
int MonthOfText(const CString& monthText);

} // namespace goldrisk
