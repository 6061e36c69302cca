/*
 * Sets up the past-funds query on the shared query base with only a start and an end date, which
 * BuildConditions reads back in that order.
 */
#include "CHJLSHZJCHXDlg.h"

#include "GoldTextFunctions.h"
#include "GoldUiFunctions.h"

CHJLSHZJCHXDlg::CHJLSHZJCHXDlg()
{
    // Two rows, one for each date picker.
    m_nCriteriaRows = 2;
    SetDateRange(true);
}

BOOL CHJLSHZJCHXDlg::OnInitDialog()
{
    CHJBaseQueryDlg::OnInitDialog();
    LayoutConditions({{IDC_COND_START, kDate}, {IDC_COND_END, kDate}});
    return TRUE;
}

void CHJLSHZJCHXDlg::BuildConditions(std::vector<StringPair>& conditions, std::string& queryId)
{
    queryId = CStringToStd(GetQueryId());
    AppendStringPair(conditions, "start_date", CStringToStd(GetDateCtrlText(*Picker(IDC_COND_START))));
    AppendStringPair(conditions, "end_date", CStringToStd(GetDateCtrlText(*Picker(IDC_COND_END))));
}

CString CHJLSHZJCHXDlg::GetQueryId()
{
    return "AcctFundHis";
}

CString CHJLSHZJCHXDlg::GetQueryTitle()
{
    return "历史资金查询";
}
