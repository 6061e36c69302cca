// CHJLSHYQCHCMXCHXDlg - the paged gold query of deferred positions of past
// days (query id "AcctDeferPosiHis", title "历史延期持仓查询"), a CHJBaseQueryDlg on
// template 105.
//
// Conditions: 2001 contract (deferred contracts as "[code]name", sent as the
// code), 2007 start date, 2008 end date. Sent, in this order: prod_code,
// start_date, end_date (dates as yyyymmdd). The start date may not be later
// than the end date.
//
// Threading: user-interface thread only.
#pragma once

#include "CHJBaseQueryDlg.h"

class CHJLSHYQCHCMXCHXDlg : public CHJBaseQueryDlg {
public:
    CHJLSHYQCHCMXCHXDlg();

    BOOL OnInitDialog() override;
    void BuildConditions(std::vector<StringPair>& conditions, std::string& queryId) override;
    CString GetQueryId() override;
    CString GetQueryTitle() override;
};
