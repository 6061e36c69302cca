/*
 * Sets up a two-condition query of deferred-position detail with no date range. A contract combo
 * of market "02" products and a long/short combo are sent as prod_code, then long_short, under the
 * id from GetQueryId.
 */
#include "CHJYQCHCMXCHXDlg.h"

#include "GoldTextFunctions.h"
#include "GoldUiFunctions.h"

CHJYQCHCMXCHXDlg::CHJYQCHCMXCHXDlg()
{
    // Two criteria rows, one for each condition laid out in OnInitDialog.
    m_nCriteriaRows = 2;
    SetDateRange(false);
}

BOOL CHJYQCHCMXCHXDlg::OnInitDialog()
{
    CHJBaseQueryDlg::OnInitDialog();
    LayoutConditions({{IDC_COND_CONTRACT, kCombo}, {IDC_COND_LONG_SHORT, kCombo}});
    FillProductCombo(*Combo(IDC_COND_CONTRACT), "02", true, true);
    FillLongOrShortCombo(*Combo(IDC_COND_LONG_SHORT));
    return TRUE;
}

void CHJYQCHCMXCHXDlg::BuildConditions(std::vector<StringPair>& conditions, std::string& queryId)
{
    queryId = CStringToStd(GetQueryId());
    AppendStringPair(conditions, "prod_code", CStringToStd(GetComboProductCode(*Combo(IDC_COND_CONTRACT), true)));
    AppendStringPair(conditions, "long_short", CStringToStd(GetComboLongOrShort(*Combo(IDC_COND_LONG_SHORT))));
}

CString CHJYQCHCMXCHXDlg::GetQueryId()
{
    return "AcctDeferPosiDetail";
}

CString CHJYQCHCMXCHXDlg::GetQueryTitle()
{
    return "延期持仓明细查询";
}
