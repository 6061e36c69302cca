// CLCSYCHPMXCHXDlg - product details (template 193, the built-in query page):
// the product code typed into 1268 (digits, 10 at most), query button 1071,
// one grid row of sixteen columns (ProductDetailTexts), paging bar hidden.
//
// Query: an empty code 请填入一个产品编号 (focus); B012 with the code and the
// session's customer type into a page-local answer; not sent:
// ShowCommError("B012"); a refusal: CheckRspCode (shown) and the previous row
// stays; otherwise the grid shows the one row.
//
// Threading: user-interface thread only.
#pragma once

#include "CButtonST.h"
#include "CFilterEdit.h"
#include "CGuiGridCtrl.h"
#include "CGuiLabel.h"
#include "CQuery2BaseDlg.h"
#include "WealthResource.h"

class CLCSYCHPMXCHXDlg : public CQuery2BaseDlg {
public:
    enum { IDD = IDD_LC_SYCHPMXCHX };
    CLCSYCHPMXCHXDlg() : CQuery2BaseDlg(IDD) {}

    BOOL OnInitDialog() override;
    CGuiGridCtrl& Grid() { return m_grid; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnQuery();
    DECLARE_MESSAGE_MAP()

private:
    CGuiGridCtrl m_grid;
    CFilterEdit m_editCode;
    CGuiLabel m_label;
    CButtonST m_btnQuery;
};
