/*
 * Sets up the past-storage query on the shared query base with three condition rows: variety,
 * start date and end date. OnInitDialog lays them out and fills the variety list, and
 * BuildConditions reads them back in the order they are sent.
 */
#include "CHJLSHKCCHXDlg.h"

#include "GoldTextFunctions.h"
#include "GoldUiFunctions.h"

CHJLSHKCCHXDlg::CHJLSHKCCHXDlg()
{
    m_nCriteriaRows = 3;
    SetDateRange(true);
}

BOOL CHJLSHKCCHXDlg::OnInitDialog()
{
    CHJBaseQueryDlg::OnInitDialog();
    LayoutConditions({{IDC_COND_VARIETY, kCombo}, {IDC_COND_START, kDate}, {IDC_COND_END, kDate}});
    FillVarietyCombo(*Combo(IDC_COND_VARIETY));
    return TRUE;
}

void CHJLSHKCCHXDlg::BuildConditions(std::vector<StringPair>& conditions, std::string& queryId)
{
    // queryId is taken from GetQueryId, so the id sent matches the one the page reports.
    queryId = CStringToStd(GetQueryId());
    AppendStringPair(conditions, "variety_id", CStringToStd(GetComboVarietyId(*Combo(IDC_COND_VARIETY))));
    AppendStringPair(conditions, "start_date", CStringToStd(GetDateCtrlText(*Picker(IDC_COND_START))));
    AppendStringPair(conditions, "end_date", CStringToStd(GetDateCtrlText(*Picker(IDC_COND_END))));
}

CString CHJLSHKCCHXDlg::GetQueryId()
{
    return "AcctStorageHis";
}

CString CHJLSHKCCHXDlg::GetQueryTitle()
{
    return "历史库存查询";
}
