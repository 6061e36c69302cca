// ReportLine - one line of a report block or list: a label, a value and
// whether the value is drawn left-aligned right after the label (true) or
// right-aligned at the right edge of its cell (false).  Lists ignore the
// flag.  Pages build their receipts as a list of these and hand it to the
// report window (CReportDlg::ShowDetailList).
#pragma once

#include "CString.h"

struct ReportLine {
    CString label;
    CString value;
    bool valueLeft = false;

    ReportLine() = default;
    ReportLine(const CString& l, const CString& v, bool left = false) : label(l), value(v), valueLeft(left) {}
};
