// CHJProdDetailsDlg - every quotation field of one contract (template 248,
// title "合约品种详细行情"), as the gold handler's quotation cache holds it
// when the window opens; it is not refreshed.  The board sets m_strCode and
// runs it modally.
//
// Value controls: 1491 code, 1492 name (GetProdName), 1493-1531 and 1532
// the fields (ControlIndex gives each control's all-column index of the
// board, and FormatQuotationColumn its text: prices and amounts with two
// decimals and thousands separators, lots, volume, position, time and
// sequence as sent, the date as yyyy-mm-dd).  A code without a cache entry
// leaves the template's texts.
//
// Threading: user-interface thread only.
#pragma once

#include "CDialog.h"
#include "CString.h"

class CHJProdDetailsDlg : public CDialog {
public:
    enum { IDD = 248 };
    explicit CHJProdDetailsDlg(CWnd* pParent = nullptr);

    CString m_strCode;

    BOOL OnInitDialog() override;

    // The board's all-column index shown by value control id (-1: not a
    // quotation field).
    static int ControlIndex(int controlId);
};
