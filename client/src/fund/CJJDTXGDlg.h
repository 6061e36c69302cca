// CJJDTXGDlg - plan change ("定投修改", template 210): the customer's plans
// (A013, ten a page by start index), a chosen plan loaded into the plan
// form with its fund's details (A012, kind 3), and "提交修改" 1124, which
// sends A006 with plan_op "1".
//
// Loading a plan (click or keyboard): the plan of the row's agreement
// number and its fund's details; when the details cannot be read nothing is
// chosen (the form keeps the previous values and the confirm refuses), so
// no request mixes two plans.  A plan in the state "撤消" loads but leaves
// the confirm button disabled and without its pictures.  Confirm: "请选择一个要修改定投参数的基金产品";
// ValidatePlan; trading password; PreparePlanValues; A006 with the
// agreement number, plan-flag position "0", the plan's marker and "1"; on
// success the plans from the first page, no chosen plan and the receipt
// "基金定投修改"; whenever an answer came back both amounts are emptied.
//
// Threading: user-interface thread only.
#pragma once

#include "CJJPlanFormDlg.h"
#include "JJTranHandler.h"
#include "RowClicks.h"

class CJJDTXGDlg : public CJJPlanFormDlg {
public:
    CJJDTXGDlg();

    BOOL OnInitDialog() override;
    const JJTranHandler::IndexPaging& Paging() const { return m_paging; }
    const FundsPkt::tagPlanRow* ChosenPlan() const { return m_bChosen ? &m_chosen : nullptr; }

protected:
    bool HasChosenFund() const override { return m_bChosen; }
    const char* RatioLabel() const override { return "*后续扣款比例%："; }
    afx_msg void OnPrevPage();
    afx_msg void OnNextPage();
    afx_msg void OnRefill();
    afx_msg void OnConfirm();
    afx_msg void OnGridClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnGridItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    void Refresh(bool forward);
    void ChooseRow(int row);

    JJTranHandler::IndexPaging m_paging;
    FundsPkt::tagPlanRow m_chosen;
    bool m_bChosen = false;
    int m_nChosenRow = -1;
    ui::RowClicks m_clicks;
};
