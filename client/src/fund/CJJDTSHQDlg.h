// CJJDTSHQDlg - plan application ("定投申请", template 209): the products
// open for plans (A012, query kind 1, by page number, all four paging
// buttons), the plan form (CJJPlanFormDlg) and "确认定投" 1124.
//
// Choosing a product row (click or keyboard) makes it the chosen product,
// sets the debit method to its first entry and runs the method change, and
// fills code and name.  Confirm: without a chosen product "请选择一个要定投的
// 基金产品"; ValidatePlan (with A015); trading password; PreparePlanValues;
// A006 with plan_op "0" and the plan-flag marker ("1" for the first plan
// flag); on success the receipt "基金定投申请".  Whenever an answer came back
// both amounts are emptied.
//
// Threading: user-interface thread only.
#pragma once

#include "CJJPlanFormDlg.h"

#include <vector>

class CJJDTSHQDlg : public CJJPlanFormDlg {
public:
    CJJDTSHQDlg();

    BOOL OnInitDialog() override;
    int PageNo() const { return m_nPage; }
    int TotalPages() const { return m_nTotal; }
    const FundsPkt::tagProductRow* ChosenProduct() const { return m_bChosen ? &m_chosen : nullptr; }

protected:
    bool HasChosenFund() const override { return m_bChosen; }
    afx_msg void OnFirstPage();
    afx_msg void OnPrevPage();
    afx_msg void OnNextPage();
    afx_msg void OnLastPage();
    afx_msg void OnConfirm();
    afx_msg void OnGridClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnGridItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    void QueryPage();
    void ChooseRow(int row);

    std::vector<FundsPkt::tagProductRow> m_products;
    int m_nPage = 1;
    int m_nTotal = 1;
    FundsPkt::tagProductRow m_chosen;
    bool m_bChosen = false;
    int m_nChosenRow = -1;
};
