// The request-header helpers of the gold pages.  SetReqHeadField27 is the
// name the gold pages use for SetReqHeadFlagC (the two-character field that
// reads "21" for gold requests and "12" around the forced-liquidation
// query); both write the same field.
#pragma once

#include "ReqHead.h"

#include <string>

inline void SetReqHeadField27(const std::string& text)
{
    SetReqHeadFlagC(text);
}
