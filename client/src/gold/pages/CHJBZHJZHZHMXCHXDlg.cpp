/*
 * Sets up the margin transfer detail query on CHJBaseQueryDlg: three criteria rows, no date range,
 * a single transfer-direction combo filled by FillAccessWayCombo, and one sent condition,
 * access_way, taken from that combo.
 */
#include "CHJBZHJZHZHMXCHXDlg.h"

#include "GoldTextFunctions.h"
#include "GoldUiFunctions.h"

CHJBZHJZHZHMXCHXDlg::CHJBZHJZHZHMXCHXDlg()
{
    m_nCriteriaRows = 3;
    SetDateRange(false);
}

BOOL CHJBZHJZHZHMXCHXDlg::OnInitDialog()
{
    CHJBaseQueryDlg::OnInitDialog();
    LayoutConditions({{IDC_COND_ACCESS, kCombo}});
    FillAccessWayCombo(*Combo(IDC_COND_ACCESS), true);
    return TRUE;
}

void CHJBZHJZHZHMXCHXDlg::BuildConditions(std::vector<StringPair>& conditions, std::string& queryId)
{
    queryId = CStringToStd(GetQueryId());
    // The combo is created by LayoutConditions in OnInitDialog, so this runs only after that.
    AppendStringPair(conditions, "access_way", CStringToStd(GetComboAccessWay(*Combo(IDC_COND_ACCESS))));
}

CString CHJBZHJZHZHMXCHXDlg::GetQueryId()
{
    return "AcctFundAutoInOutFlow";
}

CString CHJBZHJZHZHMXCHXDlg::GetQueryTitle()
{
    return "保证金转账明细查询";
}
