/*
 * Sets up the past deferred-position query on the shared query base with a contract, a start date
 * and an end date. OnInitDialog lays them out and fills the contract list, and BuildConditions
 * reads them back in the order sent.
 */
#include "CHJLSHYQCHCMXCHXDlg.h"

#include "GoldTextFunctions.h"
#include "GoldUiFunctions.h"

CHJLSHYQCHCMXCHXDlg::CHJLSHYQCHCMXCHXDlg()
{
    // Three rows, one for each entry in the LayoutConditions call.
    m_nCriteriaRows = 3;
    SetDateRange(true);
}

BOOL CHJLSHYQCHCMXCHXDlg::OnInitDialog()
{
    CHJBaseQueryDlg::OnInitDialog();
    LayoutConditions({{IDC_COND_CONTRACT, kCombo}, {IDC_COND_START, kDate}, {IDC_COND_END, kDate}});
    FillProductCombo(*Combo(IDC_COND_CONTRACT), "02", true, true);
    return TRUE;
}

void CHJLSHYQCHCMXCHXDlg::BuildConditions(std::vector<StringPair>& conditions, std::string& queryId)
{
    queryId = CStringToStd(GetQueryId());
    AppendStringPair(conditions, "prod_code", CStringToStd(GetComboProductCode(*Combo(IDC_COND_CONTRACT), true)));
    AppendStringPair(conditions, "start_date", CStringToStd(GetDateCtrlText(*Picker(IDC_COND_START))));
    AppendStringPair(conditions, "end_date", CStringToStd(GetDateCtrlText(*Picker(IDC_COND_END))));
}

CString CHJLSHYQCHCMXCHXDlg::GetQueryId()
{
    return "AcctDeferPosiHis";
}

CString CHJLSHYQCHCMXCHXDlg::GetQueryTitle()
{
    return "历史延期持仓查询";
}
