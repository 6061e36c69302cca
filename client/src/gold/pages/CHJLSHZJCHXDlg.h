// CHJLSHZJCHXDlg - the paged gold query of funds of past days (query id
// "AcctFundHis", title "历史资金查询"), a CHJBaseQueryDlg on template 105.
//
// Conditions: 2007 start date, 2008 end date. Sent, in this order:
// start_date, end_date (dates as yyyymmdd). The start date may not be later
// than the end date.
//
// Threading: user-interface thread only.
#pragma once

#include "CHJBaseQueryDlg.h"

class CHJLSHZJCHXDlg : public CHJBaseQueryDlg {
public:
    CHJLSHZJCHXDlg();

    BOOL OnInitDialog() override;
    void BuildConditions(std::vector<StringPair>& conditions, std::string& queryId) override;
    CString GetQueryId() override;
    CString GetQueryTitle() override;
};
