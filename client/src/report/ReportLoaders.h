// ReportLoaders - fill a report (CReportBase) from the statement answer
// "6007" and from the delivery-slip answer "5103".
//
// The eight statement loaders each read one table of the answer and do
// nothing when it has no rows; the views run them in the order below.  The
// monthly tables arrive in the same fields of tagRsp6007.  Label/value
// loaders read row 0; grids take every row.  Money values go through
// FormatMoney with its empty-as-zero option off.
//   LoadCustomerInfo    AcctSettleRisk: six lines, value beside the label;
//                       an empty risk_index shows "0.00"; the value columns
//                       widen the branch column by 2 x (bytes - 24) for a
//                       branch name longer than 24 bytes (at most 33 points,
//                       so no column width goes below zero)
//   LoadFundInfo        AcctSettleFund: fourteen lines (daily or monthly order
//                       and labels by the report's kind) and one empty line
//   LoadFundDetail      AcctSettleFundDetail: twenty-one lines and the net
//                       amount (the sum of the sent values, strtod each)
//   LoadStorage, LoadDeferPositions, LoadSurplus, LoadMatchFlow, LoadFundFlow
//                       the grids with their headers, widths and wraps
//   LoadStatement       all eight in order
// LoadDeliverySlip takes row 0 of "alm_take_sheet_detail": 17 slip values,
// the variety (field 8), the weight (field 9 / 1000, "%.2f") and the preparer
// (field 3).  Loading twice appends a second copy.
//
// Threading: plain functions; the user-interface thread (they fill a view).
#pragma once

class CReportBase;
struct tagRsp6007;
struct tagRsp5103;

void LoadCustomerInfo(CReportBase& report, const tagRsp6007& answer);
void LoadFundInfo(CReportBase& report, const tagRsp6007& answer);
void LoadFundDetail(CReportBase& report, const tagRsp6007& answer);
void LoadStorage(CReportBase& report, const tagRsp6007& answer);
void LoadDeferPositions(CReportBase& report, const tagRsp6007& answer);
void LoadSurplus(CReportBase& report, const tagRsp6007& answer);
void LoadMatchFlow(CReportBase& report, const tagRsp6007& answer);
void LoadFundFlow(CReportBase& report, const tagRsp6007& answer);
void LoadStatement(CReportBase& report, const tagRsp6007& answer);
void LoadDeliverySlip(CReportBase& report, const tagRsp5103& answer);
