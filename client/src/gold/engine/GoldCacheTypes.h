// The elements of the gold handler's base-table caches: contracts
// (ProdInfo), delivery varieties (VarietyInfo), code-table rows (CodeItem),
// and the text pair StringPair ({instID, tradeState} in the instrument-state
// cache, {key, value} in the conditions of the paged queries).
//
// ECodeType names the 19 code tables in the handler's order; CodeTypeOf
// gives the table of a code_type text (kCodeTypeCount for any other text)
// and CodeTypeName the text of a table.
//
// Threading: plain values.
#pragma once

#include <string>

struct ProdInfo {
    std::string prod_code;
    std::string prod_name;
    std::string variety_type;
    std::string variety_id;
    double tick = 0;
    double upper_limit_value = 0;
    double lower_limit_value = 0;
    std::string active_flag;
    std::string exch_unit;
    double measure_unit = 0;
    std::string market_id;
};

struct VarietyInfo {
    std::string variety_id;
    std::string name;
    std::string abbr;
    std::string variety_type;
    double min_pickup = 0;
    double pickup_base = 0;
    std::string weight_unit;
    std::string destroy_flag;
};

struct CodeItem {
    std::string code_type;
    std::string code_id;
    std::string code_desc;
};

struct StringPair {
    std::string first;
    std::string second;
};

enum ECodeType {
    kCodeExchCode,
    kCodeOffsetFlag,
    kCodeFeeCode,
    kCodeSubFeeCode,
    kCodeLongOrShort,
    kCodeMarketId,
    kCodeEntrStat,
    kCodeCancelFlag,
    kCodeTermType,
    kCodeAccessWay,
    kCodeCheckStat,
    kCodeSheetStat,
    kCodePickupType,
    kCodeCertType,
    kCodeAcctStat,
    kCodeInstStat,
    kCodeFcOrderState,
    kCodeDeliFlag,
    kCodePaginalNum,
    kCodeTypeCount
};

ECodeType CodeTypeOf(const std::string& codeType);
const char* CodeTypeName(ECodeType type);
