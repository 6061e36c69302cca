/*
 * Sets up the past orders-and-declarations query on the shared query base with five condition
 * rows: contract, exchange type, offset flag, start date and end date. OnInitDialog lays the rows
 * out and fills the three lists, and BuildConditions reads them back in that order with the id
 * from GetQueryId.
 */
#include "CHJLSHWTSHBCHXDlg.h"

#include "GoldTextFunctions.h"
#include "GoldUiFunctions.h"

CHJLSHWTSHBCHXDlg::CHJLSHWTSHBCHXDlg()
{
    // Five rows, one for each entry passed to LayoutConditions in OnInitDialog.
    m_nCriteriaRows = 5;
    SetDateRange(true);
}

BOOL CHJLSHWTSHBCHXDlg::OnInitDialog()
{
    CHJBaseQueryDlg::OnInitDialog();
    LayoutConditions({{IDC_COND_CONTRACT, kCombo},
                      {IDC_COND_EXCH, kCombo},
                      {IDC_COND_OFFSET, kCombo},
                      {IDC_COND_START, kDate},
                      {IDC_COND_END, kDate}});
    FillProductCombo(*Combo(IDC_COND_CONTRACT), "", true, false);
    FillExchCodeCombo(*Combo(IDC_COND_EXCH));
    FillOffsetFlagCombo(*Combo(IDC_COND_OFFSET));
    return TRUE;
}

void CHJLSHWTSHBCHXDlg::BuildConditions(std::vector<StringPair>& conditions, std::string& queryId)
{
    queryId = CStringToStd(GetQueryId());
    AppendStringPair(conditions, "prod_code", CStringToStd(GetComboProductCode(*Combo(IDC_COND_CONTRACT), false)));
    AppendStringPair(conditions, "exch_code", CStringToStd(GetComboExchCode(*Combo(IDC_COND_EXCH), true)));
    AppendStringPair(conditions, "b_offset_flag", CStringToStd(GetComboOffsetFlag(*Combo(IDC_COND_OFFSET))));
    AppendStringPair(conditions, "start_date", CStringToStd(GetDateCtrlText(*Picker(IDC_COND_START))));
    AppendStringPair(conditions, "end_date", CStringToStd(GetDateCtrlText(*Picker(IDC_COND_END))));
}

CString CHJLSHWTSHBCHXDlg::GetQueryId()
{
    return "AcctEntrFlowHis";
}

CString CHJLSHWTSHBCHXDlg::GetQueryTitle()
{
    return "历史委托、申报查询";
}
