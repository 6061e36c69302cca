/*
 * Maps code_type texts to ECodeType by a linear search of a name array indexed by enum value, and
 * maps enum values back to their text.
 */
#include "GoldCacheTypes.h"

namespace {

// Position i must hold the text of enum value i, so the array order has to follow ECodeType.
const char* const kNames[kCodeTypeCount] = {
    "exch_code", "b_offset_flag", "fee_code",     "sub_fee_code", "b_longorshort", "b_market_id", "b_entr_stat",
    "cancel_flag", "term_type",   "access_way",   "check_stat",   "b_sheet_stat",  "b_pickup_type", "cert_type",
    "acct_stat",   "b_inst_stat", "fc_order_state", "b_deli_flag", "paginal_num",
};

} // namespace

ECodeType CodeTypeOf(const std::string& codeType)
{
    for (int i = 0; i < kCodeTypeCount; ++i)
        if (codeType == kNames[i])
            return static_cast<ECodeType>(i);
    return kCodeTypeCount;
}

const char* CodeTypeName(ECodeType type)
{
    // Any value outside 0..kCodeTypeCount-1, kCodeTypeCount itself included, gives an empty text.
    return type >= 0 && type < kCodeTypeCount ? kNames[type] : "";
}
