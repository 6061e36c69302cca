// CHJBZHJZHZHMXCHXDlg - the paged gold query of the automatic and manual
// transfers between the bank and the margin account (query id
// "AcctFundAutoInOutFlow", title "保证金转账明细查询"), a CHJBaseQueryDlg on
// template 105.  The gold business page's tree has no item for it.
//
// Conditions: 2005 transfer direction. Sent, in this order: access_way. No
// date range.
//
// Threading: user-interface thread only.
#pragma once

#include "CHJBaseQueryDlg.h"

class CHJBZHJZHZHMXCHXDlg : public CHJBaseQueryDlg {
public:
    CHJBZHJZHZHMXCHXDlg();

    BOOL OnInitDialog() override;
    void BuildConditions(std::vector<StringPair>& conditions, std::string& queryId) override;
    CString GetQueryId() override;
    CString GetQueryTitle() override;
};
