/*
 * Configures a paged query page with three combo conditions (contract, exchange type, offset flag)
 * and no date range, and turns the combos' current selections into named request pairs under a
 * fixed query id. The combos are filled only after LayoutConditions has placed the three condition
 * slots that Combo looks up.
 */
#include "CHJCHJCHXDlg.h"

#include "GoldTextFunctions.h"
#include "GoldUiFunctions.h"

CHJCHJCHXDlg::CHJCHJCHXDlg()
{
    m_nCriteriaRows = 3;
    SetDateRange(false);
}

BOOL CHJCHJCHXDlg::OnInitDialog()
{
    CHJBaseQueryDlg::OnInitDialog();
    LayoutConditions({{IDC_COND_CONTRACT, kCombo}, {IDC_COND_EXCH, kCombo}, {IDC_COND_OFFSET, kCombo}});
    FillProductCombo(*Combo(IDC_COND_CONTRACT), "", true, false);
    FillExchCodeCombo(*Combo(IDC_COND_EXCH));
    FillOffsetFlagCombo(*Combo(IDC_COND_OFFSET));
    return TRUE;
}

void CHJCHJCHXDlg::BuildConditions(std::vector<StringPair>& conditions, std::string& queryId)
{
    queryId = CStringToStd(GetQueryId());
    AppendStringPair(conditions, "prod_code", CStringToStd(GetComboProductCode(*Combo(IDC_COND_CONTRACT), false)));
    AppendStringPair(conditions, "exch_code", CStringToStd(GetComboExchCode(*Combo(IDC_COND_EXCH), true)));
    // The pairs are appended in this order, so a request always carries prod_code, exch_code and
    // b_offset_flag, in that sequence.
    AppendStringPair(conditions, "b_offset_flag", CStringToStd(GetComboOffsetFlag(*Combo(IDC_COND_OFFSET))));
}

CString CHJCHJCHXDlg::GetQueryId()
{
    return "AcctMatchFlow";
}

CString CHJCHJCHXDlg::GetQueryTitle()
{
    return "成交查询";
}
