// CJJDRJYMXCHXDlg - today's fund orders (template 214): the order list of
// A009, ten a page by start index, kept by the page; previous and next
// query, the hidden first and last buttons only refill the grid.
//
// Threading: user-interface thread only.
#pragma once

#include "CGuiGridCtrl.h"
#include "CListBaseDlg.h"
#include "FundsPkt.h"
#include "JJTranHandler.h"

#include <vector>

class CJJDRJYMXCHXDlg : public CListBaseDlg {
public:
    CJJDRJYMXCHXDlg();

    BOOL OnInitDialog() override;
    const std::vector<FundsPkt::tagOrderRow>& Orders() const { return m_orders; }
    const JJTranHandler::IndexPaging& Paging() const { return m_paging; }
    CGuiGridCtrl& Grid() { return m_grid; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnPrevPage();
    afx_msg void OnNextPage();
    afx_msg void OnRefill();
    DECLARE_MESSAGE_MAP()

private:
    void Refresh(bool forward);

    CGuiGridCtrl m_grid;
    std::vector<FundsPkt::tagOrderRow> m_orders;
    JJTranHandler::IndexPaging m_paging;
};
