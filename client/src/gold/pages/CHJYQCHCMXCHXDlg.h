// CHJYQCHCMXCHXDlg - the paged gold query of today's deferred-position
// detail (query id "AcctDeferPosiDetail", title "延期持仓明细查询"), a
// CHJBaseQueryDlg on template 105.
//
// Conditions: 2001 contract (deferred contracts as "[code]name", sent as the
// code), 2004 position direction. Sent, in this order: prod_code,
// long_short. No date range.
//
// Threading: user-interface thread only.
#pragma once

#include "CHJBaseQueryDlg.h"

class CHJYQCHCMXCHXDlg : public CHJBaseQueryDlg {
public:
    CHJYQCHCMXCHXDlg();

    BOOL OnInitDialog() override;
    void BuildConditions(std::vector<StringPair>& conditions, std::string& queryId) override;
    CString GetQueryId() override;
    CString GetQueryTitle() override;
};
